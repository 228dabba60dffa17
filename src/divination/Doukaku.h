// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "divination/KakuLevel.h"
#include "divination/MatchGrade.h"

namespace kirobu {

// The pairs of values the match section compares at each level, in report order: 天地同格 (S1
// and M1), 天格と地格, 人格と総格, 内運Ａと内運Ｂ, 社会運と家庭運, 天格と名１字目, 天格と外格,
// 人格と外格, 地格と外格.
inline constexpr std::size_t kDoukakuPairCount = 9;
// The combined checks, in report order: 内運Ａ with 天格 and 内運Ｂ with 地格, then 地格/天格,
// 外格/人格 and 人格/外格.
inline constexpr std::size_t kNaiunCheckCount = 4;

struct PairMatch {
    std::size_t pair = 0;  // 0..kDoukakuPairCount-1
    Match match;
    bool operator==(const PairMatch&) const = default;
};

// What one level matches: the pairs with their band and luck (人格と総格 never in the same-number
// band), and the combined checks that hold (both of their pairs match in any band).
struct LevelMatches {
    std::vector<PairMatch> pairs;
    std::vector<std::size_t> naiunChecks;  // 0..kNaiunCheckCount-1
};

LevelMatches FindMatches(const KakuLevel& level);

}  // namespace kirobu
