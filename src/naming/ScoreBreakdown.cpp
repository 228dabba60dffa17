// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/ScoreBreakdown.h"

#include <array>
#include <string_view>

#include "divination/LuckClass.h"
#include "naming/CandidateColumns.h"

namespace kirobu {
namespace {

// Turns a finished judgement into text, one line per level and a closing sum. Points and score are
// read from the judgement and not recomputed, so the sum line adds up only if the score is twice
// level 0 plus the other levels.
constexpr std::array<std::string_view, 4> kLevelNames{"本体", "Ａクラス", "Ｂクラス", "Ｃクラス"};
// Indexed by position in what GridsOf returns, so the order must match its order and it may yield
// at most nine grids.
constexpr std::array<std::string_view, 9> kGridNames{"外格",   "天格",   "人格",   "地格",  "総格",
                                                     "社会運", "家庭運", "内運Ａ", "内運Ｂ"};

std::string Signed(int points) {
    return points > 0 ? "+" + std::to_string(points) : std::to_string(points);
}

}  // namespace

std::vector<std::string> ScoreBreakdown(const NameJudgement& judgement) {
    std::vector<std::string> lines;
    std::string sum = "点数: ";
    for (std::size_t level = 0; level < kLevelNames.size(); ++level) {
        std::string line = std::string(kLevelNames[level]) + ": ";
        const auto grids = GridsOf(judgement.levels[level]);
        for (std::size_t g = 0; g < grids.size(); ++g) {
            line += std::string(kGridNames[g]) + " " + GridText(grids[g]) + " " +
                    Signed(LuckPoints(grids[g])) + "、";
        }
        // A level past the end of inyo gets no yin-yang part.
        if (level < judgement.inyo.size()) {
            const InyoVerdict verdict = judgement.inyo[level];
            line +=
                "陰陽 " + std::string(InyoName(verdict)) + " " + Signed(InyoPoints(verdict)) + "、";
        }
        const int points = judgement.points[level];
        line += "計 " + std::to_string(points);
        const int counted = level == 0 ? 2 * points : points;
        if (level == 0) line += "（2倍して " + std::to_string(counted) + "）";
        lines.push_back(std::move(line));
        // A later level's sign becomes the operator and its magnitude follows, so 6 then -2 reads
        // "6 - 2". Level 0 comes first and keeps its own minus.
        if (level > 0) sum += counted < 0 ? " - " : " + ";
        sum += std::to_string(level > 0 && counted < 0 ? -counted : counted);
    }
    lines.push_back(sum + " = " + std::to_string(judgement.score));
    return lines;
}

}  // namespace kirobu
