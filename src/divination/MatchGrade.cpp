// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/MatchGrade.h"

#include <algorithm>

#include "divination/LuckClass.h"

namespace kirobu {
namespace {

using Pair = std::pair<std::int16_t, std::int16_t>;

// The list ends at 55, so 66 and 11 don't count as two repdigits and come out as None.
constexpr std::array<std::int16_t, 5> kRepdigits = {11, 22, 33, 44, 55};

constexpr bool IsRepdigit(std::int16_t value) {
    return std::find(kRepdigits.begin(), kRepdigits.end(), value) != kRepdigits.end();
}

// Finds only the order given, so the caller searches both ways round.
bool IsDousuPair(std::int16_t first, std::int16_t second) {
    return std::find(DousuPair.begin(), DousuPair.end(), Pair{first, second}) != DousuPair.end();
}

// The tests in their fixed order; the first that holds decides.
MatchBand MatchBandOf(std::int16_t first, std::int16_t second) {
    // Equal values also share base number and units digit, so this test has to come first.
    if (first == second) return MatchBand::Kanzen;
    // 10 and 19 stand in DousuPair but both have base number 1, so they end here as Kihonsu.
    if (BasicNumber(first) == BasicNumber(second)) return MatchBand::Kihonsu;
    // Two different repdigits share no units digit, and no repdigit is in a same-number pair.
    if (IsRepdigit(first) && IsRepdigit(second)) return MatchBand::Heikou;
    if (first % 10 == second % 10) return MatchBand::Heikou;
    // 12 and 20 are listed only as {20, 12}, which the second search finds.
    if (IsDousuPair(first, second) || IsDousuPair(second, first)) return MatchBand::Dousu;
    return MatchBand::None;
}

}  // namespace

// clang-format off
const std::array<Pair, 44> DousuPair = {{
    {3, 10},  {3, 19},  {3, 28},
    {10, 12}, {10, 13}, {10, 19}, {10, 21}, {10, 23}, {10, 28}, {10, 31},
    {20, 12}, {20, 13}, {20, 19}, {20, 21}, {20, 23}, {20, 28}, {20, 31},
    {30, 12}, {30, 13}, {30, 19}, {30, 21}, {30, 23}, {30, 28}, {30, 31},
    {40, 12}, {40, 13}, {40, 19}, {40, 21}, {40, 23}, {40, 28}, {40, 31},
    {12, 13}, {12, 19}, {12, 23}, {12, 28}, {12, 31},
    {13, 19}, {13, 21}, {13, 28}, {13, 32},
    {19, 21}, {19, 23}, {19, 31},
    {21, 23}
}};
// clang-format on

std::int16_t BasicNumber(std::int16_t value) {
    const int sum = value / 10 + value % 10;
    // For 48 the sum 12 becomes 3.
    return static_cast<std::int16_t>(sum >= 10 ? sum - 9 : sum);
}

std::int16_t MatchGrade(std::int16_t first, std::int16_t second) {
    // For 10 and 19 the band is Kihonsu (2) and both are unlucky, so the grade is 4 * 2 + 3 = 11.
    // Swapping the arguments keeps the band but exchanges the two luck bits.
    return GradeOf({MatchBandOf(first, second), KyoNumber(first), KyoNumber(second)});
}

}  // namespace kirobu
