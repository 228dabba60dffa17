// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kirobu {

// Splits UTF-8 text into characters, one Unicode code point each. A byte that does not start a
// well-formed sequence counts as a character of its own, so nothing is dropped.
std::vector<std::string_view> SplitCharacters(std::string_view utf8);

// The number of characters as SplitCharacters counts them.
std::size_t CharacterCount(std::string_view utf8);

// The code point of one well-formed UTF-8 character, or U+FFFD for anything else.
char32_t DecodeCodePoint(std::string_view character);

std::string EncodeCodePoint(char32_t codePoint);

}  // namespace kirobu
