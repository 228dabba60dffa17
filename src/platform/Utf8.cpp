// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Utf8.h"

namespace kirobu {
namespace {

// Length of the well-formed sequence starting at text[pos], or 0 if there is none.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    // The smallest code point that needs a sequence of this length; a decoded value below it is an
    // overlong form and is refused at the end.
    char32_t minimum = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to text[pos + length - 1]; a sequence cut off by
    // the end of the text counts as ill-formed.
    if (pos + length > text.size()) return 0;
    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The lead byte ranges alone let some bad values through: E0 80 80 decodes to 0, below 0x800,
    // and F4 90 80 80 to 0x110000. Surrogates are no characters either.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::vector<std::string_view> SplitCharacters(std::string_view utf8) {
    std::vector<std::string_view> characters;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t length = SequenceLength(utf8, pos);
        // Guarantees progress on bad input: a text ending in the cut-off pair E3 81 yields two
        // one-byte characters.
        if (length == 0) length = 1;
        // Views into the caller's buffer, which must outlive the result.
        characters.push_back(utf8.substr(pos, length));
        pos += length;
    }
    return characters;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t length = SequenceLength(utf8, pos);
        // The same step as in SplitCharacters, so that both agree on ill-formed text.
        pos += length == 0 ? 1 : length;
        ++count;
    }
    return count;
}

char32_t DecodeCodePoint(std::string_view character) {
    // The empty test goes first because SequenceLength reads the byte at pos. Comparing with the
    // whole size refuses ill-formed input as well as trailing bytes.
    if (character.empty() || SequenceLength(character, 0) != character.size()) return U'\uFFFD';
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    char32_t cp = lead & (0x7F >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    return cp;
}

std::string EncodeCodePoint(char32_t cp) {
    std::string out;
    auto put = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+3042 becomes E3 81 82: the top 4 bits, then two groups of 6.
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace kirobu
