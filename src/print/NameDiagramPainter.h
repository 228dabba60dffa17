// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include "report/NameDiagram.h"

class QPainter;

namespace kirobu {

// The size the diagram is laid out at, in its own units; PaintNameDiagram scales it to fit.
QSizeF NameDiagramSize(const NameDiagram& diagram);

// Fit scales the diagram to fill the area; Common scales every diagram alike, as the tallest one
// (three characters in each part) fits, so that short names are not blown up.
enum class DiagramScale { Fit, Common };

// The area PaintNameDiagram fills at scale 1: the diagram's size, under Common as tall as the
// tallest diagram.
QSizeF NameDiagramArea(const NameDiagram& diagram, DiagramScale scaling);

// Draws the diagram as vectors, scaled into area with its proportions kept and centred in it.
void PaintNameDiagram(QPainter& painter, const QRectF& area, const NameDiagram& diagram,
                      DiagramScale scaling = DiagramScale::Fit);

}  // namespace kirobu
