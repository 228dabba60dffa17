// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace kirobu {

// The stroke count of a character from the stroke dictionary, 0 when it is in no group (or the
// text is empty). The first group holding the text wins; comparison is exact on code points.
std::int16_t GetKakusu(std::string_view text);

// GetKakusu of the one character with this code point.
std::int16_t TableStrokes(char32_t codePoint);

}  // namespace kirobu
