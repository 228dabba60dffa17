// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DiagramImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "platform/WholeFile.h"
#include "print/NameDiagramPainter.h"

namespace kirobu {
namespace {

constexpr double kPngScale = 2;

bool WritePng(QIODevice& device, const NameDiagram& diagram) {
    const QSizeF size = NameDiagramSize(diagram) * kPngScale;
    // Rounded up so that a fractional size does not lose its right or bottom edge.
    QImage image(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the diagram paints no background.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        // The painter fits the diagram to this rectangle, so text and lines are drawn at double
        // size rather than enlarged as pixels.
        PaintNameDiagram(painter, QRectF(QPointF(0, 0), size), diagram);
    }
    return image.save(&device, "PNG");
}

bool WriteSvg(QIODevice& device, const NameDiagram& diagram, const QString& title) {
    const QSizeF size = NameDiagramSize(diagram);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size.toSize());
    // The size above is rounded to whole units; the view box keeps the exact layout size as the
    // coordinate system.
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintNameDiagram(painter, QRectF(QPointF(0, 0), size), diagram);
    // Ending the painter completes the SVG output, so its result counts as part of the drawing.
    return painter.end();
}

}  // namespace

Status SaveDiagramImage(const QString& path, ImageFormat format, const NameDiagram& diagram) {
    const std::string failed = QStringLiteral("図の画像「%1」を保存できませんでした。\n")
                                   .arg(QFileInfo(path).absoluteFilePath())
                                   .toStdString();
    // Drawn in memory first, so a failed drawing never touches the file at path.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = format == ImageFormat::Png
                           ? WritePng(buffer, diagram)
                           : WriteSvg(buffer, diagram, QFileInfo(path).completeBaseName());
    if (!drawn) return Status::Fail(failed + "図を描けませんでした。");
    Status saved = ReplaceWholeFile(path.toStdString(), bytes.toStdString(), "図の画像");
    if (!saved.ok()) return Status::Fail(failed + saved.message(), saved.error());
    // Returned as it is, so that a warning about the directory sync still reaches the caller.
    return saved;
}

}  // namespace kirobu
