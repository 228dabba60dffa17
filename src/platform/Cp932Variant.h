// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// A variant of one character that CP932 can represent, for a character it cannot (UTF-8):
// 「𠮷」 gives 「吉」. Empty when the character has no such variant, or CP932 has the character
// itself. The table is generated from Unihan's variant data at build time.
std::string Cp932Variant(std::string_view character);

}  // namespace kirobu
