#pragma once

#include <QString>

#include "report/NameDiagram.h"

namespace kirobu {

enum class ImageFormat { Png, Svg };

struct ImageResult {
    bool ok = false;
    QString message;  // why it failed, for the user
};

// Saves the diagram as a PNG picture (white background, twice the layout size) or as an SVG
// drawing. The file appears whole or not at all.
ImageResult SaveDiagramImage(const QString& path, ImageFormat format, const NameDiagram& diagram);

}  // namespace kirobu
