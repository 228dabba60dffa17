// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kirobu {

// A kanji that a child's name may use (常用漢字 or 人名用漢字) with its readings in hiragana.
struct NameKanji {
    std::string character;
    bool joyo = false;  // 常用漢字; else 人名用漢字
    std::vector<std::string> readings;
};

// The kanji of the file tools/make_name_kanji.py writes; nullopt and the 1-based number of the
// first malformed line when it is not such a file.
std::optional<std::vector<NameKanji>> ParseNameKanji(std::string_view text, std::size_t& badLine);

// The code points of the kanji, for IsRegistrableName.
std::unordered_set<char32_t> CodePointsOf(const std::vector<NameKanji>& kanji);

// Whether a name may be given to a child: every character is one of the kanji, a hiragana, a
// katakana, the long-vowel mark ー or a repeat mark (々 ゝ ゞ ヽ ヾ).
bool IsRegistrableName(std::string_view name, const std::unordered_set<char32_t>& kanji);

}  // namespace kirobu
