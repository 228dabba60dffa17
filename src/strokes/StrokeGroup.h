// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "person/PersonLimits.h"

namespace kirobu {

// The stroke dictionary: StrokeGroup[k - 1] holds the characters written with k strokes, in
// their stored order. 極 and 監 stand in two groups; the lower one wins.
extern const std::array<std::string_view, kMaxStrokes> StrokeGroup;

// The table's count of each character from U+3000 to U+9FFF, where all of its characters lie, made
// from StrokeGroup by the compiler: StrokeIndex[c - kStrokeIndexFirst] is the count of character c,
// from the first group holding it, or 0.
inline constexpr char32_t kStrokeIndexFirst = 0x3000;
inline constexpr std::size_t kStrokeIndexSize = 0xA000 - kStrokeIndexFirst;
extern const std::array<std::uint8_t, kStrokeIndexSize> StrokeIndex;

}  // namespace kirobu
