// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/CandidateColumns.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

#include "divination/LuckClass.h"

namespace kirobu {
namespace {

// Indexed by the enumerator's value, so the order must follow CandidateColumn.
constexpr std::array<std::string_view, kCandidateColumnCount> kTitles{
    "点数", "名", "読み", "画数", "人格", "地格", "外格", "総格", "陰陽", "出典"};

// Meant for the four grid columns only: the callers' switches handle the others first, and any
// other value would come out as Soukaku.
std::int16_t GridOf(const KakuLevel& level, CandidateColumn column) {
    switch (column) {
        case CandidateColumn::Jinkaku:
            return level.Jinkaku;
        case CandidateColumn::Chikaku:
            return level.Chikaku;
        case CandidateColumn::Gaikaku:
            return level.Gaikaku;
        default:
            return level.Soukaku;
    }
}

// Compares two rows by one column's value; names and readings compare as the ranking does.
int CompareBy(const Ranking& ranking, std::uint32_t a, std::uint32_t b, CandidateColumn column) {
    const RankedName& rowA = ranking.rows[a];
    const RankedName& rowB = ranking.rows[b];
    const Candidate& ca = ranking.CandidateOf(rowA);
    const Candidate& cb = ranking.CandidateOf(rowB);
    const NameJudgement& ja = ranking.JudgementOf(rowA);
    const NameJudgement& jb = ranking.JudgementOf(rowB);
    // Gives -1, 0 or 1 using only <, so the same lambda serves numbers, texts, tuples, pairs and
    // arrays.
    auto order = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
        case CandidateColumn::Score:
            return order(ja.score, jb.score);
        case CandidateColumn::Name:
            return order(ca.name, cb.name);
        case CandidateColumn::Reading:
            // The folded reading decides first, so a katakana and a hiragana spelling of one
            // reading sort together; the reading as written only breaks the tie.
            return order(std::tie(ca.foldedReading, ca.reading),
                         std::tie(cb.foldedReading, cb.reading));
        case CandidateColumn::Strokes:
            // Compared number by number from the first character, not as the text shown: 9,2 comes
            // before 10,1, and an absent third character (0) puts 9,2 before 9,2,1.
            return order(StrokesOf(ca, ranking.school), StrokesOf(cb, ranking.school));
        case CandidateColumn::Inyo:
            // Ordered by the verdict's points, so different verdicts with equal points would count
            // as equal.
            return order(InyoPoints(ja.inyo[0]), InyoPoints(jb.inyo[0]));
        case CandidateColumn::Source:
            // false sorts before true, so ascending order is: dictionary names that may be
            // registered, dictionary names that may not, then composed names in the same two
            // groups.
            return order(std::pair(IsComposed(ca), !IsRegistrable(ca)),
                         std::pair(IsComposed(cb), !IsRegistrable(cb)));
        default:
            return order(GridOf(ja.Hontai(), column), GridOf(jb.Hontai(), column));
    }
}

}  // namespace

std::string_view ColumnTitle(CandidateColumn column) {
    return kTitles[static_cast<std::size_t>(column)];
}

std::string_view ColumnToolTip(CandidateColumn column) {
    if (column != CandidateColumn::Score) return {};
    return "点数 ＝ 2 ×（本体の点）＋（Ａクラスの点）＋（Ｂクラスの点）＋（Ｃクラスの点）";
}

std::string_view InyoName(InyoVerdict verdict) {
    return verdict == InyoVerdict::None ? "－" : InyoVerdictName(verdict);
}

std::string StrokesText(const std::array<std::int16_t, 3>& strokes, bool withZeros) {
    std::string text;
    AppendStrokesText(text, strokes, withZeros);
    return text;
}

void AppendStrokesText(std::string& text, const std::array<std::int16_t, 3>& strokes,
                       bool withZeros) {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // The first 0 ends the text, as counts are filled from the front: {9,2,0} gives "9,2", and
        // all zeros give an empty text.
        if (strokes[i] == 0 && !withZeros) break;
        if (i > 0) text += ',';
        // The longest 16-bit value, "-32768", takes 6 characters, so to_chars always has room.
        char digits[8];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, strokes[i]).ptr);
    }
}

std::string_view SourceText(const Candidate& candidate) {
    // The first index is composed, the second registrable: [0][1] is a dictionary name that may be
    // registered.
    static constexpr std::string_view kTexts[2][2] = {{"辞書（戸籍不可）", "辞書"},
                                                      {"組み合わせ（戸籍不可）", "組み合わせ"}};
    return kTexts[IsComposed(candidate)][IsRegistrable(candidate)];
}

std::string CellText(const Ranking& ranking, std::uint32_t row, CandidateColumn column) {
    const RankedName& ranked = ranking.rows[row];
    const Candidate& candidate = ranking.CandidateOf(ranked);
    const NameJudgement& judgement = ranking.JudgementOf(ranked);
    switch (column) {
        case CandidateColumn::Score:
            return std::to_string(judgement.score);
        case CandidateColumn::Name:
            return std::string(candidate.name);
        case CandidateColumn::Reading:
            return std::string(candidate.reading);
        case CandidateColumn::Strokes:
            return StrokesText(StrokesOf(candidate, ranking.school), false);
        case CandidateColumn::Inyo:
            return std::string(InyoName(judgement.inyo[0]));
        case CandidateColumn::Source:
            return std::string(SourceText(candidate));
        default:
            // The four grid columns, read from the same judgement that CompareBy sorts them by.
            return GridText(GridOf(judgement.Hontai(), column));
    }
}

void SortRows(std::vector<std::uint32_t>& rows, const Ranking& ranking, CandidateColumn column,
              bool descending) {
    std::sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = CompareBy(ranking, a, b, column);
        // Descending turns the comparison round instead of negating its result; negation would
        // make equal rows each come before the other, which std::sort does not allow.
        if (c != 0) return descending ? c > 0 : c < 0;
        // std::sort does not keep equal elements in order, so the index decides: rows 4 and 7 with
        // the same score stay 4, 7 in both directions.
        return a < b;
    });
}

}  // namespace kirobu
