// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "person/PersonLimits.h"

namespace kirobu {

// The stroke dictionary: StrokeGroup[k - 1] holds the characters written with k strokes, in
// their stored order. 極 and 監 stand in two groups; the lower one wins.
extern const std::array<std::string_view, kMaxStrokes> StrokeGroup;

}  // namespace kirobu
