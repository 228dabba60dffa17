// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/KanaFold.h"

#include "platform/Utf8.h"

namespace kirobu {
namespace {

// Katakana ァ (U+30A1) .. ヶ (U+30F6) and the repeat marks ヽ ヾ sit 0x60 above their hiragana.
char32_t FoldCodePoint(char32_t c) {
    if ((c >= U'\u30A1' && c <= U'\u30F6') || c == U'\u30FD' || c == U'\u30FE') return c - 0x60;
    return c;
}

bool IsKana(char32_t c) {
    return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u309D' && c <= U'\u309E') ||
           (c >= U'\u30A1' && c <= U'\u30FA') || (c >= U'\u30FC' && c <= U'\u30FE');
}

}  // namespace

// Works on the bytes: every kana is a three-byte sequence E3 xx xx, so a katakana is decoded,
// moved down by 0x60 and encoded again; all other bytes are copied. This runs for each of the
// candidate file's readings when it is loaded.
std::string FoldToHiragana(std::string_view utf8) {
    std::string folded(utf8);
    for (std::size_t i = 0; i + 2 < folded.size(); ++i) {
        if (static_cast<unsigned char>(folded[i]) != 0xE3) continue;
        const auto b1 = static_cast<unsigned char>(folded[i + 1]);
        const auto b2 = static_cast<unsigned char>(folded[i + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
        const char32_t c = 0x3000 | (static_cast<char32_t>(b1 & 0x3F) << 6) | (b2 & 0x3F);
        const char32_t f = FoldCodePoint(c);
        if (f != c) {
            folded[i + 1] = static_cast<char>(0x80 | ((f >> 6) & 0x3F));
            folded[i + 2] = static_cast<char>(0x80 | (f & 0x3F));
        }
        i += 2;
    }
    return folded;
}

bool IsKanaText(std::string_view utf8) {
    if (utf8.empty()) return false;
    for (std::string_view character : SplitCharacters(utf8)) {
        if (!IsKana(DecodeCodePoint(character))) return false;
    }
    return true;
}

}  // namespace kirobu
