// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "platform/Status.h"
#include "report/NameDiagram.h"

class QPagedPaintDevice;

namespace kirobu {

// A printable report: the title and the diagram on the first page, then the report text.
struct ReportDocument {
    QString title;
    std::optional<NameDiagram> diagram;  // without one the text follows the title
    QString text;                        // CRLF or LF line ends
};

// The page's margins and the first page's bands, from the top of the printable area, in
// millimetres.
inline constexpr double kTopMarginMm = 18;
inline constexpr double kSideMarginMm = 20;
inline constexpr double kBottomMarginMm = 15;
inline constexpr double kTitleHeightMm = 14;
inline constexpr double kDiagramHeightMm = 105;

// A4 portrait with the report's margins.
void UseReportPageLayout(QPagedPaintDevice& device);

// Paints the document onto the device's pages, with a page number at the foot of each page;
// returns the number of pages, 0 when the device cannot be painted on.
int PaintReportDocument(QPagedPaintDevice& device, const ReportDocument& document);

// Writes the document as an A4 PDF file through the atomic replace: the file appears whole or
// not at all, a new one readable by the user alone, and a symbolic link at path is replaced,
// never written through.
Status WriteReportPdf(const QString& path, const ReportDocument& document);

}  // namespace kirobu
