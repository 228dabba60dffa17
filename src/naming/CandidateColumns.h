// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "naming/Candidate.h"
#include "naming/Ranking.h"

namespace kirobu {

// The columns of the candidate list, in their order on screen.
enum class CandidateColumn {
    Score,
    Name,
    Reading,
    Strokes,
    Jinkaku,
    Chikaku,
    Gaikaku,
    Soukaku,
    Inyo,
    Source
};
inline constexpr int kCandidateColumnCount = 10;

// The header text of a column: 点数, 名, 読み, 画数, 人格, 地格, 外格, 総格, 陰陽, 出典.
std::string_view ColumnTitle(CandidateColumn column);

// The tooltip of a column's header: for 点数 the score's formula in one line, worded as the help
// gives it; empty for the other columns.
std::string_view ColumnToolTip(CandidateColumn column);

// A yin-yang verdict's name: 吉配列, 半凶半吉配列, 凶配列, or － for none.
std::string_view InyoName(InyoVerdict verdict);

// The counts of the name's characters joined by commas ("9,2"); with withZeros all three, 0
// standing for an absent character ("9,2,0").
std::string StrokesText(const std::array<std::int16_t, 3>& strokes, bool withZeros);
// The same appended to text.
void AppendStrokesText(std::string& text, const std::array<std::int16_t, 3>& strokes,
                       bool withZeros);

// Where a candidate comes from: 辞書 or 組み合わせ, with （戸籍不可） for a name that a child may
// not be given.
std::string_view SourceText(const Candidate& candidate);

// The text of one cell of the window's list.
std::string CellText(const Ranking& ranking, std::uint32_t row, CandidateColumn column);

// Sorts rows (indexes into ranking.rows) by a column's value; rows of equal value keep ranking
// order whichever the direction.
void SortRows(std::vector<std::uint32_t>& rows, const Ranking& ranking, CandidateColumn column,
              bool descending);

}  // namespace kirobu
