#pragma once

#include <QRectF>
#include <QSizeF>

#include "report/NameDiagram.h"

class QPainter;

namespace kirobu {

// The size the diagram is laid out at, in its own units; PaintNameDiagram scales it to fit.
QSizeF NameDiagramSize(const NameDiagram& diagram);

// Draws the diagram as vectors, scaled to fit area with its proportions kept and centred in it.
void PaintNameDiagram(QPainter& painter, const QRectF& area, const NameDiagram& diagram);

}  // namespace kirobu
