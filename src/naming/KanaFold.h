// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// The text with every katakana that has a hiragana counterpart (ァ..ヶ, ヽ, ヾ) replaced by it;
// everything else stays as it is.
std::string FoldToHiragana(std::string_view utf8);

// True for a non-empty text of hiragana and katakana alone, the long-vowel mark and the kana
// repeat marks included.
bool IsKanaText(std::string_view utf8);

}  // namespace kirobu
