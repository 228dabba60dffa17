// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WriteKakuTable.h"

#include <array>
#include <string_view>

#include "divination/LuckClass.h"
#include "platform/CrLf.h"
#include "report/ReportSection.h"

namespace kirobu {
namespace {

// Lays out the luck of the grids as text, with a row for each entry of kGridRows and a column for
// each level. A row holds a pointer to a KakuLevel member, so one nested loop can read the same
// grid from level after level.
struct GridRow {
    std::string_view label;
    std::int16_t KakuLevel::*grid;
};

// The rows in report order; 外格 leads although it is computed after 総格.
constexpr std::array<GridRow, 9> kGridRows = {{
    {"外　格　", &KakuLevel::Gaikaku},
    {"天　格　", &KakuLevel::Tenkaku},
    {"人　格　", &KakuLevel::Jinkaku},
    {"地　格　", &KakuLevel::Chikaku},
    {"総　格　", &KakuLevel::Soukaku},
    {"社会運　", &KakuLevel::Shakaiun},
    {"家庭運　", &KakuLevel::Kateiun},
    {"内運Ａ　", &KakuLevel::NaiunA},
    {"内運Ｂ　", &KakuLevel::NaiunB},
}};

}  // namespace

void WriteKakuTable(const KakuTable& table, std::string& reportText) {
    std::string sectionText = "　　　　　　 本体　　 Ａクラス　 Ｂクラス　 Ｃクラス";
    sectionText += CrLf;
    for (const GridRow& row : kGridRows) {
        sectionText += row.label;
        // Nothing is put between the labels, so the columns line up with the header only through
        // the width of KakuLabel's text.
        for (const KakuLevel& level : table) sectionText += KakuLabel(level.*row.grid);
        sectionText += CrLf;
    }
    AppendSection(reportText, "　《　画数の判定　》", sectionText);
}

}  // namespace kirobu
