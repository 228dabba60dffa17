// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace kirobu {

// The ordered same-number pairs (first value, second value); none is listed in both orders.
extern const std::array<std::pair<std::int16_t, std::int16_t>, 44> DousuPair;

// The base number of a value: quotient by 10 plus units digit, less 9 once if that reaches 10.
// Unlike ReduceNumber it keeps two digits for some values of 100 or more (119 gives 11).
std::int16_t BasicNumber(std::int16_t value);

// The kind of match between two values: none, 完全同格, 基本数同格, 平行同格 or 同数現象.
// MatchGrade tests them in this order, from 完全同格 on; the first that holds decides.
enum class MatchBand { None, Kanzen, Kihonsu, Heikou, Dousu };

// A grade taken apart: its band, and for each value whether it is a KyoNumber.
struct Match {
    MatchBand band = MatchBand::None;
    bool firstKyo = false;
    bool secondKyo = false;

    // 0..3: 1 if the first value is a KyoNumber, plus 2 if the second is.
    constexpr int LuckBase() const { return (firstKyo ? 1 : 0) + (secondKyo ? 2 : 0); }
    bool operator==(const Match&) const = default;
};

// A grade is 4 x band + luck base, 0..19; band None (grades 0..3) is no match.
constexpr std::int16_t GradeOf(const Match& match) {
    return static_cast<std::int16_t>(4 * static_cast<int>(match.band) + match.LuckBase());
}

constexpr Match MatchOf(std::int16_t grade) {
    return {static_cast<MatchBand>(grade / 4), (grade & 1) != 0, (grade & 2) != 0};
}

// The grade 0..19 of a pair of values.
std::int16_t MatchGrade(std::int16_t first, std::int16_t second);

}  // namespace kirobu
