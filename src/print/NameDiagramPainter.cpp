// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/NameDiagramPainter.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "print/Fonts.h"

namespace kirobu {
namespace {

// Dark red and mid grey both stay legible when printed in black and white.
const QColor kUnluckyColor(0xB0, 0x00, 0x20);
const QColor kAddedColor(0x6E, 0x6E, 0x6E);
const QColor kInkColor(Qt::black);

constexpr double kRowHeight = 52;
constexpr double kBlockGap = 12;  // between the family and the given name
constexpr double kCharacterWidth = 46;
constexpr double kStrokesWidth = 34;
constexpr double kMarkWidth = 18;   // the ○ or ● after a count
constexpr double kArmGap = 3;       // between the column and the start of a bracket's arms
constexpr double kBracketGap = 16;  // from the column to the first bracket
constexpr double kLabelGap = 7;
constexpr double kMargin = 12;
constexpr double kLineWidth = 1.6;

bool HasBoldFace(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold;
    });
}

// The font under its installed family's name, so that an SVG drawing names a font that exists.
// Bold text takes the first of the family's fonts that has a bold face of its own: Qt emboldens
// a regular face on screen, but not every SVG viewer does (Qt's own renderer does not).
QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    const QString installed = QFontInfo(font).family();
    font.setFamily(installed);
    if (bold && !HasBoldFace(installed)) {
        const QStringList substitutes = QFont::substitutes(family);
        const auto withBold = std::find_if(substitutes.begin(), substitutes.end(), HasBoldFace);
        if (withBold != substitutes.end()) font.setFamily(*withBold);
    }
    return font;
}

struct Fonts {
    QFont character = PixelFont(kMinchoFamily, 34);
    QFont strokes = PixelFont(kPGothicFamily, 18);
    QFont gridName = PixelFont(kPGothicFamily, 16, true);
    QFont value = PixelFont(kPGothicFamily, 16);
    QFont note = PixelFont(kPGothicFamily, 14);
    QFont mark = PixelFont(kPGothicFamily, 13);
};

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

double LabelWidth(const Fonts& fonts, const DiagramGrid& grid) {
    return QFontMetricsF(fonts.gridName).horizontalAdvance(Text(grid.name) + " ") +
           QFontMetricsF(fonts.value).horizontalAdvance(Text(grid.label));
}

double LabelHeight(const Fonts& fonts) {
    return QFontMetricsF(fonts.value).height();
}

double NoteHeight(const Fonts& fonts) {
    return QFontMetricsF(fonts.note).height();
}

bool HasAddedRow(const NameDiagram& diagram) {
    return std::any_of(diagram.rows.begin(), diagram.rows.end(),
                       [](const DiagramRow& row) { return row.added; });
}

// Where everything stands, in diagram units. Columns run left to right: the 外格 label and
// bracket, the characters, their counts and 陰陽 marks, the 天格/地格 brackets and labels, the
// 人格 bracket and label; 総格 is written under the whole name, the legend under it.
struct Layout {
    Fonts fonts;
    double gaikakuX = 0;
    double columnLeft = 0;
    double columnRight = 0;
    double innerX = 0;  // 天格 and 地格
    double outerX = 0;  // 人格
    double top = 0;
    std::vector<double> rowCentre;
    double soukakuTop = 0;
    double legendTop = 0;
    bool addedRow = false;  // a row holds a 霊数, which the legend then explains
    QSizeF size;
};

// The whole height when the last row ends at y: below it the 総格 label, the legend, the margin.
double LayoutHeight(double y, const Fonts& fonts) {
    return y + 10 + LabelHeight(fonts) + 8 + NoteHeight(fonts) + kMargin;
}

// The height of the tallest diagram, three characters in each part.
double TallestHeight(const Fonts& fonts) {
    return LayoutHeight(kMargin + LabelHeight(fonts) + 6 * kRowHeight + kBlockGap, fonts);
}

const QString kInyoLegend = QStringLiteral("○ 奇数（陽）　● 偶数（陰）");
const QString kAddedLegend = QStringLiteral("霊数（加数）");
constexpr double kLegendFrameWidth = 26;

double LegendWidth(const Fonts& fonts, bool added) {
    const QFontMetricsF metrics(fonts.note);
    double width = metrics.horizontalAdvance(kInyoLegend);
    if (added) width += 16 + kLegendFrameWidth + 4 + metrics.horizontalAdvance(kAddedLegend);
    return width;
}

Layout MakeLayout(const NameDiagram& diagram) {
    Layout layout;
    const Fonts& fonts = layout.fonts;
    const double labelHeight = LabelHeight(fonts);
    layout.columnLeft = kMargin + LabelWidth(fonts, diagram.gaikaku) + kLabelGap + kBracketGap;
    layout.gaikakuX = layout.columnLeft - kBracketGap;
    layout.columnRight = layout.columnLeft + kCharacterWidth + kStrokesWidth + kMarkWidth;
    layout.innerX = layout.columnRight + kBracketGap;
    const double innerLabels =
        std::max(LabelWidth(fonts, diagram.tenkaku), LabelWidth(fonts, diagram.chikaku));
    layout.outerX = layout.innerX + kLabelGap + innerLabels + kBracketGap;
    const double width = layout.outerX + kLabelGap + LabelWidth(fonts, diagram.jinkaku) + kMargin;

    // Room above the first row for a label that sits on a line there.
    layout.top = kMargin + labelHeight;
    double y = layout.top;
    for (std::size_t i = 0; i < diagram.rows.size(); ++i) {
        if (i == diagram.familyRows && i > 0) y += kBlockGap;
        layout.rowCentre.push_back(y + kRowHeight / 2);
        y += kRowHeight;
    }
    layout.soukakuTop = y + 10;
    layout.legendTop = layout.soukakuTop + labelHeight + 8;
    layout.addedRow = HasAddedRow(diagram);
    const double underWidth =
        std::max(LabelWidth(fonts, diagram.soukaku), LegendWidth(fonts, layout.addedRow));
    layout.size = QSizeF(std::max(width, underWidth + 2 * kMargin), LayoutHeight(y, fonts));
    return layout;
}

QPen InkPen(const QColor& colour = kInkColor, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, kLineWidth, style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void DrawCentred(QPainter& painter, const QRectF& box, const QFont& font, const QString& text,
                 const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawRow(QPainter& painter, const Layout& layout, const DiagramRow& row, double centre) {
    const QRectF cell(layout.columnLeft, centre - kRowHeight / 2, kCharacterWidth, kRowHeight);
    const QRectF count(cell.right(), cell.top(), kStrokesWidth, kRowHeight);
    const QRectF mark(count.right(), cell.top(), kMarkWidth, kRowHeight);
    const QString strokes = QString::number(row.strokes);
    const QColor colour = row.added ? kAddedColor : kInkColor;
    DrawCentred(painter, mark, layout.fonts.mark, Text(row.inyoMark), colour);
    if (row.added) {
        // The added 1 is no character of the name: a dashed frame, grey, and its name.
        painter.setPen(InkPen(kAddedColor, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cell.united(count).adjusted(4, 7, -4, -7), 6, 6);
        DrawCentred(painter, cell, layout.fonts.note, QStringLiteral("霊数"), kAddedColor);
        DrawCentred(painter, count, layout.fonts.strokes, strokes, kAddedColor);
        return;
    }
    if (row.character.empty()) {
        painter.setPen(InkPen(kAddedColor));
        painter.setBrush(Qt::NoBrush);
        const double side = 24;
        painter.drawRect(QRectF(cell.center().x() - side / 2, centre - side / 2, side, side));
    } else {
        DrawCentred(painter, cell, layout.fonts.character, Text(row.character), kInkColor);
    }
    DrawCentred(painter, count, layout.fonts.strokes, strokes, kInkColor);
}

enum class Side { Left, Right };
enum class LabelPlace { Centre, AboveLine, BelowLine };

// 「天格 13(中吉)」 with its left edge (Right side) or right edge (Left side) at x.
void DrawLabel(QPainter& painter, const Fonts& fonts, const DiagramGrid& grid, double x,
               double centre, Side side, LabelPlace place) {
    const QString name = Text(grid.name) + " ";
    const QString value = Text(grid.label);
    const QFontMetricsF nameMetrics(fonts.gridName);
    const QFontMetricsF valueMetrics(fonts.value);
    const double width = LabelWidth(fonts, grid);
    const double left = side == Side::Right ? x : x - width;
    double baseline = centre + (valueMetrics.ascent() - valueMetrics.descent()) / 2;
    if (place == LabelPlace::AboveLine) baseline = centre - valueMetrics.descent() - 3;
    if (place == LabelPlace::BelowLine) baseline = centre + valueMetrics.ascent() + 3;
    painter.setFont(fonts.gridName);
    painter.setPen(kInkColor);
    painter.drawText(QPointF(left, baseline), name);
    painter.setFont(fonts.value);
    painter.setPen(grid.unlucky ? kUnluckyColor : kInkColor);
    painter.drawText(QPointF(left + nameMetrics.horizontalAdvance(name), baseline), value);
}

// A bracket at x: an arm from the column to x at each of the grid's rows, a line joining them,
// and a short pointer at its middle towards the label. Returns the middle's height.
double DrawBracket(QPainter& painter, const Layout& layout, const DiagramGrid& grid, double x,
                   Side side) {
    if (grid.rows.empty()) return layout.top;
    const double columnEdge =
        side == Side::Right ? layout.columnRight + kArmGap : layout.columnLeft - kArmGap;
    painter.setPen(InkPen());
    const double first = layout.rowCentre[grid.rows.front()];
    const double last = layout.rowCentre[grid.rows.back()];
    for (std::size_t row : grid.rows) {
        const double y = layout.rowCentre[row];
        painter.drawLine(QPointF(columnEdge, y), QPointF(x, y));
    }
    const double middle = (first + last) / 2;
    if (grid.rows.size() > 1) {
        painter.drawLine(QPointF(x, first), QPointF(x, last));
        const double pointer = side == Side::Right ? 5 : -5;
        painter.drawLine(QPointF(x, middle), QPointF(x + pointer, middle));
    }
    return middle;
}

bool SharesRow(const DiagramGrid& grid, const DiagramGrid& other) {
    return grid.rows.size() == 1 &&
           std::find(other.rows.begin(), other.rows.end(), grid.rows.front()) != other.rows.end();
}

// 天格 and 地格 labels stand between their brackets and the 人格 bracket, whose arms cross
// there; a one-row label whose row is one of those arms sits above or below it instead.
void DrawInnerGrid(QPainter& painter, const Layout& layout, const DiagramGrid& grid,
                   const DiagramGrid& jinkaku, LabelPlace shared) {
    const double middle = DrawBracket(painter, layout, grid, layout.innerX, Side::Right);
    const LabelPlace place = SharesRow(grid, jinkaku) ? shared : LabelPlace::Centre;
    DrawLabel(painter, layout.fonts, grid, layout.innerX + kLabelGap, middle, Side::Right, place);
}

// 「総格（全画数） 21(中吉)」 under the whole name: the total of every character, so it
// takes no single row's bracket.
void DrawSoukaku(QPainter& painter, const Layout& layout, const DiagramGrid& grid) {
    const double width = LabelWidth(layout.fonts, grid);
    const double left = std::max(kMargin, (layout.size.width() - width) / 2);
    DrawLabel(painter, layout.fonts, grid, left, layout.soukakuTop + LabelHeight(layout.fonts) / 2,
              Side::Right, LabelPlace::Centre);
}

// One line: what ○ and ● mean and, when the diagram has one, what the dashed frame holds.
void DrawLegend(QPainter& painter, const Layout& layout) {
    const Fonts& fonts = layout.fonts;
    const QFontMetricsF metrics(fonts.note);
    const double height = NoteHeight(fonts);
    double x = std::max(kMargin, (layout.size.width() - LegendWidth(fonts, layout.addedRow)) / 2);
    const double baseline = layout.legendTop + metrics.ascent();
    painter.setFont(fonts.note);
    painter.setPen(kInkColor);
    painter.drawText(QPointF(x, baseline), kInyoLegend);
    if (!layout.addedRow) return;
    x += metrics.horizontalAdvance(kInyoLegend) + 16;
    painter.setPen(InkPen(kAddedColor, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(x, layout.legendTop + 1, kLegendFrameWidth, height - 2), 4, 4);
    x += kLegendFrameWidth + 4;
    painter.setPen(kAddedColor);
    painter.drawText(QPointF(x, baseline), kAddedLegend);
}

QSizeF AreaAtScaleOne(const Layout& layout, DiagramScale scaling) {
    return {layout.size.width(),
            scaling == DiagramScale::Common ? TallestHeight(layout.fonts) : layout.size.height()};
}

}  // namespace

QSizeF NameDiagramSize(const NameDiagram& diagram) {
    return MakeLayout(diagram).size;
}

QSizeF NameDiagramArea(const NameDiagram& diagram, DiagramScale scaling) {
    return AreaAtScaleOne(MakeLayout(diagram), scaling);
}

void PaintNameDiagram(QPainter& painter, const QRectF& area, const NameDiagram& diagram,
                      DiagramScale scaling) {
    const Layout layout = MakeLayout(diagram);
    const QSizeF unscaled = AreaAtScaleOne(layout, scaling);
    const double scale =
        std::min(area.width() / unscaled.width(), area.height() / unscaled.height());
    if (!(scale > 0)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-layout.size.width() / 2, -layout.size.height() / 2);

    for (std::size_t i = 0; i < diagram.rows.size(); ++i) {
        DrawRow(painter, layout, diagram.rows[i], layout.rowCentre[i]);
    }
    DrawInnerGrid(painter, layout, diagram.tenkaku, diagram.jinkaku, LabelPlace::AboveLine);
    DrawInnerGrid(painter, layout, diagram.chikaku, diagram.jinkaku, LabelPlace::BelowLine);
    const double jinkaku =
        DrawBracket(painter, layout, diagram.jinkaku, layout.outerX, Side::Right);
    DrawLabel(painter, layout.fonts, diagram.jinkaku, layout.outerX + kLabelGap, jinkaku,
              Side::Right, LabelPlace::Centre);
    const double gaikaku =
        DrawBracket(painter, layout, diagram.gaikaku, layout.gaikakuX, Side::Left);
    DrawLabel(painter, layout.fonts, diagram.gaikaku, layout.gaikakuX - kLabelGap, gaikaku,
              Side::Left, LabelPlace::Centre);
    DrawSoukaku(painter, layout, diagram.soukaku);
    DrawLegend(painter, layout);
    painter.restore();
}

}  // namespace kirobu
