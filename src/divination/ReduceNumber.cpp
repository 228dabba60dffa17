// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/ReduceNumber.h"

namespace kirobu {

std::int16_t ReduceNumber(std::int16_t value) {
    const int sum = value / 10 + value % 10;
    // For 19 the sum 10 becomes 1; for 99 the sum 18 becomes 9.
    return static_cast<std::int16_t>(sum < 10 ? sum : sum % 10 + 1);
}

}  // namespace kirobu
