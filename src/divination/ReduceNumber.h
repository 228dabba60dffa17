// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace kirobu {

// Digit reduction that derives each class level from the one before it: quotient by 10 plus the
// units digit, folded once into (sum mod 10) + 1 when that reaches 10. The whole quotient is
// added, so 109 gives 10 and 144 gives 9.
std::int16_t ReduceNumber(std::int16_t value);

}  // namespace kirobu
