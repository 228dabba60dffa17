// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirobu {

// One line of ENAMDICT (decoded to UTF-8): "表記 [読み] /(tags) gloss/(tags) gloss/"; a name
// written in kana alone has no bracketed reading and is its own reading.
struct EnamdictEntry {
    std::string headword;
    std::string reading;
    // SexBits from the tags f, m and g of its senses; a sense that is also tagged h (a full
    // name: family and given name in one headword) gives none.
    std::uint8_t sexes = 0;
    bool surname = false;  // one of its senses has the tag s
};

// ENAMDICT's bytes (EUC-JP with JIS X 0212) as UTF-8; an undecodable byte becomes U+FFFD.
std::string DecodeEucJp(std::string_view bytes);

// The entry of one line, or nullopt for a line that is not an entry (the header, a blank line,
// a malformed one). An entry whose tags name no given name has sexes 0.
std::optional<EnamdictEntry> ParseEnamdictLine(std::string_view line);

// Whether a reading can be the reading of a spelling: each kana of the spelling stands for itself
// in the reading (katakana read as hiragana), and every other character takes one to four
// syllables of it (a small ゃ, ゅ, ょ and the like joins the one before).
bool ReadingFitsSpelling(std::string_view spelling, std::string_view reading);

}  // namespace kirobu
