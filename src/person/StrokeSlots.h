// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kirobu {

// The six stroke positions of a person, family name first: S1..S3 and M1..M3.
enum Slot : std::size_t { kS1, kS2, kS3, kM1, kM2, kM3, kSlotCount };

// One count per slot; 0 for a character that is not there.
using StrokeCounts = std::array<std::int16_t, kSlotCount>;

// The number of characters of a name part as its stroke values give it (1, 2 or 3): an empty
// second box makes a one-character part, an empty third box a two-character one. first is kS1
// or kM1.
inline int PartCount(const StrokeCounts& counts, Slot first) {
    if (counts[first + 1] == 0) return 1;
    return counts[first + 2] == 0 ? 2 : 3;
}

}  // namespace kirobu
