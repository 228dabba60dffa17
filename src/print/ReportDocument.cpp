// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ReportDocument.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

#include "platform/WholeFile.h"
#include "print/Fonts.h"
#include "print/NameDiagramPainter.h"
#include "print/Pagination.h"

namespace kirobu {
namespace {

// Lays a report out, paints it page by page on a paged device, and can write it as a PDF. The text
// is first wrapped into printed lines of one common height; their kinds and the page capacities
// alone decide the page breaks, and painting then fetches the lines by index. Measures follow the
// device's resolution and page size, so the page layout has to be set before painting, as
// WriteReportPdf does.
constexpr double kFooterHeightMm = 8;
constexpr double kDiagramGapMm = 4;

QFont TitleFont() {
    return MakeFont(kPMinchoFamily, 16, {.bold = true});
}

QFont FooterFont() {
    return MakeFont(kGothicFamily, 9);
}

// One printed line of the report text: a wrapped line of a source line, or an empty line.
struct PrintedLine {
    // Borrowed from TextLines::layouts, so it is valid only as long as that vector keeps the
    // layout.
    const QTextLayout* layout = nullptr;  // null for an empty line
    int line = 0;
    LineKind kind = LineKind::Empty;
};

struct TextLines {
    // Held by pointer so that a layout keeps its address while the vector grows; lines points into
    // them.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<PrintedLine> lines;
};

// "a\r\n\r\nb\r\n" gives three source lines: a, an empty one and b. Empty text still gives one
// empty line.
TextLines LayOutText(const QString& text, const QFont& font, double width, QPaintDevice& device) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain.endsWith('\n')) plain.chop(1);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    TextLines result;
    for (const QString& source : plain.split('\n')) {
        if (source.isEmpty()) {
            result.lines.push_back({});
            continue;
        }
        auto layout = std::make_unique<QTextLayout>(source, font, &device);
        layout->setTextOption(option);
        layout->beginLayout();
        // The width has to be set before the next createLine, which starts where this line broke.
        // Each line stays at 0, 0, so the point given to draw alone places it.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
        }
        layout->endLayout();
        // Only the first wrapped line of a heading counts as Heading; its continuation lines are
        // paginated as text.
        const bool heading = source.startsWith(QStringLiteral("　《"));
        for (int i = 0; i < layout->lineCount(); ++i) {
            const LineKind kind = heading && i == 0 ? LineKind::Heading : LineKind::Text;
            result.lines.push_back({layout.get(), i, kind});
        }
        result.layouts.push_back(std::move(layout));
    }
    return result;
}

// Goes through inches: 8 mm at 300 dpi is 8 * 300 / 25.4, about 94.5 device units.
double MmToDevice(double mm, const QPaintDevice& device) {
    return mm * device.logicalDpiY() / 25.4;
}

void DrawFooter(QPainter& painter, const QRectF& area, int page, int pages) {
    painter.setFont(FooterFont());
    painter.setPen(Qt::black);
    const QRectF footer(area.left(), area.bottom() - MmToDevice(kFooterHeightMm, *painter.device()),
                        area.width(), MmToDevice(kFooterHeightMm, *painter.device()));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(page).arg(pages));
}

}  // namespace

void UseReportPageLayout(QPagedPaintDevice& device) {
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kSideMarginMm, kTopMarginMm, kSideMarginMm, kBottomMarginMm),
                    QPageLayout::Millimeter));
}

int PaintReportDocument(QPagedPaintDevice& device, const ReportDocument& document) {
    // Starts at 0, 0 because the device's size and coordinates leave the page margins out.
    const QRectF area(0, 0, device.width(), device.height());
    const double titleHeight = MmToDevice(kTitleHeightMm, device);
    const double diagramHeight = document.diagram ? MmToDevice(kDiagramHeightMm, device) : 0;
    const double footerHeight = MmToDevice(kFooterHeightMm, device);
    // With a diagram the text starts at 14 + 105 + 4 = 123 mm. A4 leaves 297 - 18 - 15 = 264 mm
    // between the margins, so less the footer the first page has 133 mm for text and later ones
    // 256 mm.
    const double textTop =
        titleHeight + (document.diagram ? diagramHeight + MmToDevice(kDiagramGapMm, device) : 0);

    const QFont textFont = ReportTextFont();
    const TextLines text = LayOutText(document.text, textFont, area.width(), device);
    const double lineHeight = QFontMetricsF(textFont, &device).lineSpacing();
    // Rounds down so that no line reaches into the footer, but gives at least one line however
    // little height is left.
    const auto lines = [&](double height) {
        return std::max(1, static_cast<int>(height / lineHeight));
    };
    std::vector<LineKind> kinds;
    for (const PrintedLine& line : text.lines) kinds.push_back(line.kind);
    // Done before painting starts, since the first footer already shows the total number of pages.
    const auto pages = Paginate(kinds, lines(area.height() - footerHeight - textTop),
                                lines(area.height() - footerHeight));

    QPainter painter;
    if (!painter.begin(&device)) return 0;
    painter.setFont(TitleFont());
    painter.drawText(QRectF(0, 0, area.width(), titleHeight), Qt::AlignCenter, document.title);
    if (document.diagram) {
        PaintNameDiagram(painter, QRectF(0, titleHeight, area.width(), diagramHeight),
                         *document.diagram, DiagramScale::Common);
    }
    const int pageCount = static_cast<int>(pages.size());
    for (int page = 0; page < pageCount; ++page) {
        // The painter begins on the first page, so only later ones are asked for.
        if (page > 0) device.newPage();
        double y = page == 0 ? textTop : 0;
        for (const std::size_t index : pages[static_cast<std::size_t>(page)]) {
            const PrintedLine& line = text.lines[index];
            if (line.layout) line.layout->lineAt(line.line).draw(&painter, QPointF(0, y));
            // Empty lines draw nothing but still take their height, as Paginate counted them.
            y += lineHeight;
        }
        DrawFooter(painter, area, page + 1, pageCount);
    }
    return pageCount;
}

Status WriteReportPdf(const QString& path, const ReportDocument& document) {
    const std::string failed = QStringLiteral("PDF ファイル「%1」を書き込めませんでした。\n")
                                   .arg(QFileInfo(path).absoluteFilePath())
                                   .toStdString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The PDF is built in memory, and the writer is gone before bytes is read; if painting
        // fails, the file at path has not been touched.
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Kirobu"));
        UseReportPageLayout(writer);
        if (PaintReportDocument(writer, document) == 0) {
            return Status::Fail(failed + "ページを描けませんでした。");
        }
    }
    Status saved = ReplaceWholeFile(path.toStdString(), bytes.toStdString(), "PDF ファイル");
    if (!saved.ok()) return Status::Fail(failed + saved.message(), saved.error());
    return saved;
}

}  // namespace kirobu
