#include "divination/MatchGrade.h"

#include <algorithm>

#include "divination/LuckClass.h"

namespace kirobu {
namespace {

using Pair = std::pair<std::int16_t, std::int16_t>;

constexpr std::array<std::int16_t, 5> kRepdigits = {11, 22, 33, 44, 55};

constexpr bool IsRepdigit(std::int16_t value) {
    return std::find(kRepdigits.begin(), kRepdigits.end(), value) != kRepdigits.end();
}

bool IsDousuPair(std::int16_t first, std::int16_t second) {
    return std::find(DousuPair.begin(), DousuPair.end(), Pair{first, second}) != DousuPair.end();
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
    return static_cast<std::int16_t>(sum >= 10 ? sum - 9 : sum);
}

std::int16_t MatchGrade(std::int16_t first, std::int16_t second) {
    int grade = (KyoNumber(first) ? 1 : 0) + (KyoNumber(second) ? 2 : 0);
    if (first == second) return static_cast<std::int16_t>(grade + 4);
    if (BasicNumber(first) == BasicNumber(second)) return static_cast<std::int16_t>(grade + 8);
    // Two different repdigits share neither base number nor units digit, so they always end
    // here at 平行同格 after falling through the remaining tests.
    if (IsRepdigit(first) && IsRepdigit(second)) grade += 12;
    if (first % 10 == second % 10) return static_cast<std::int16_t>(grade + 12);
    if (IsDousuPair(first, second)) grade += 16;
    if (IsDousuPair(second, first)) grade += 16;
    return static_cast<std::int16_t>(grade);
}

}  // namespace kirobu
