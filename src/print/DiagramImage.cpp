#include "print/DiagramImage.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "print/FileErrorText.h"
#include "print/NameDiagramPainter.h"

namespace kirobu {
namespace {

constexpr double kPngScale = 2;

bool WritePng(QIODevice& device, const NameDiagram& diagram) {
    const QSizeF size = NameDiagramSize(diagram) * kPngScale;
    QImage image(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintNameDiagram(painter, QRectF(QPointF(0, 0), size), diagram);
    }
    return image.save(&device, "PNG");
}

bool WriteSvg(QIODevice& device, const NameDiagram& diagram, const QString& title) {
    const QSizeF size = NameDiagramSize(diagram);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintNameDiagram(painter, QRectF(QPointF(0, 0), size), diagram);
    return painter.end();
}

}  // namespace

ImageResult SaveDiagramImage(const QString& path, ImageFormat format, const NameDiagram& diagram) {
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        written = format == ImageFormat::Png
                      ? WritePng(file, diagram)
                      : WriteSvg(file, diagram, QFileInfo(path).completeBaseName());
    }
    if (written && file.error() == QFileDevice::NoError && file.commit()) return {true, {}};
    const QFileDevice::FileError error =
        file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
    return {false, QStringLiteral("図の画像「%1」を保存できませんでした。\n%2")
                       .arg(QFileInfo(path).absoluteFilePath(), FileErrorReason(error))};
}

}  // namespace kirobu
