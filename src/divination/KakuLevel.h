// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace kirobu {

// One level of the grid table: six position values, then the nine grids.
struct KakuLevel {
    std::int16_t S1 = 0, S2 = 0, S3 = 0, M1 = 0, M2 = 0, M3 = 0;
    std::int16_t Tenkaku = 0, Jinkaku = 0, Chikaku = 0, Soukaku = 0, Gaikaku = 0, Shakaiun = 0,
                 Kateiun = 0, NaiunA = 0, NaiunB = 0;
    bool operator==(const KakuLevel&) const = default;
};

// Levels 0 本体, 1 Ａクラス, 2 Ｂクラス, 3 Ｃクラス. Level 0's positions are the normalised
// stroke values that the yin-yang and content-type sections read.
using KakuTable = std::array<KakuLevel, 4>;

}  // namespace kirobu
