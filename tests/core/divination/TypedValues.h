// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "divination/CheckInput.h"

namespace kirobu::test {

// Validated values as typed into the six stroke boxes, S1..M3; AgeCode 1 adult, 2 minor.
inline InputValues Typed(std::array<std::int16_t, 6> strokes, std::int16_t ageCode) {
    InputValues values;
    values.strokes = strokes;
    values.AgeCode = ageCode;
    return values;
}

}  // namespace kirobu::test
