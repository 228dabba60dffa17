// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Status.h"
#include "report/NameDiagram.h"

namespace kirobu {

enum class ImageFormat { Png, Svg };

// Saves the diagram as a PNG picture (white background, twice the layout size) or as an SVG
// drawing, through the atomic replace: the file appears whole or not at all, a new one readable
// by the user alone, and a symbolic link at path is replaced, never written through.
Status SaveDiagramImage(const QString& path, ImageFormat format, const NameDiagram& diagram);

}  // namespace kirobu
