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

// The grade 0..19 of a pair: 4 x band (0 none, 1 完全同格, 2 基本数同格, 3 平行同格, 4 同数現象)
// plus 1 if the first value is a KyoNumber and 2 if the second is.
std::int16_t MatchGrade(std::int16_t first, std::int16_t second);

}  // namespace kirobu
