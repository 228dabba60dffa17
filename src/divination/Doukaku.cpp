// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/Doukaku.h"

#include <array>

namespace kirobu {
namespace {

using Value = std::int16_t KakuLevel::*;

// Pointers to members let the one loop in FindMatches read whichever two values a row names from
// the level it is given.
struct PairCheck {
    Value first, second;
    bool leavesOutDousu = false;  // no match in the same-number band
};

// A row's index is what PairMatch::pair reports, so the order must stay that of the list at
// kDoukakuPairCount.
constexpr std::array<PairCheck, kDoukakuPairCount> kPairs = {{
    {&KakuLevel::S1, &KakuLevel::M1},
    {&KakuLevel::Tenkaku, &KakuLevel::Chikaku},
    {&KakuLevel::Jinkaku, &KakuLevel::Soukaku, true},
    {&KakuLevel::NaiunA, &KakuLevel::NaiunB},
    {&KakuLevel::Shakaiun, &KakuLevel::Kateiun},
    {&KakuLevel::Tenkaku, &KakuLevel::M1},
    {&KakuLevel::Tenkaku, &KakuLevel::Gaikaku},
    {&KakuLevel::Jinkaku, &KakuLevel::Gaikaku},
    {&KakuLevel::Chikaku, &KakuLevel::Gaikaku},
}};

// A combined check holds when NaiunA matches its grid and NaiunB matches its own.
struct NaiunCheck {
    // Here too the row's index is the result, stored in naiunChecks.
    Value withNaiunA, withNaiunB;
};

constexpr std::array<NaiunCheck, kNaiunCheckCount> kNaiunChecks = {{
    {&KakuLevel::Tenkaku, &KakuLevel::Chikaku},
    {&KakuLevel::Chikaku, &KakuLevel::Tenkaku},
    {&KakuLevel::Gaikaku, &KakuLevel::Jinkaku},
    {&KakuLevel::Jinkaku, &KakuLevel::Gaikaku},
}};

// The luck bits don't count: two unlucky values that don't match have grade 3, which is still band
// None.
bool Matches(std::int16_t first, std::int16_t second) {
    return MatchOf(MatchGrade(first, second)).band != MatchBand::None;
}

}  // namespace

LevelMatches FindMatches(const KakuLevel& level) {
    LevelMatches found;
    for (std::size_t i = 0; i < kPairs.size(); ++i) {
        const PairCheck& check = kPairs[i];
        const Match match = MatchOf(MatchGrade(level.*check.first, level.*check.second));
        if (match.band == MatchBand::None) continue;
        // For example, Jinkaku 3 with Soukaku 10 is a same-number pair and is dropped, while their
        // matches in the other bands are kept.
        if (match.band == MatchBand::Dousu && check.leavesOutDousu) continue;
        found.pairs.push_back({i, match});
    }
    for (std::size_t i = 0; i < kNaiunChecks.size(); ++i) {
        const NaiunCheck& check = kNaiunChecks[i];
        // Both halves must match, and the same-number band counts here.
        if (Matches(level.NaiunA, level.*check.withNaiunA) &&
            Matches(level.NaiunB, level.*check.withNaiunB)) {
            found.naiunChecks.push_back(i);
        }
    }
    return found;
}

}  // namespace kirobu
