#pragma once

#include <cstdint>

namespace kirobu {

// The number of characters of a name part as its stroke values give it (1, 2 or 3): an empty
// second box makes a one-character part, an empty third box a two-character one.
inline int PartCount(std::int16_t second, std::int16_t third) {
    if (second == 0) return 1;
    return third == 0 ? 2 : 3;
}

}  // namespace kirobu
