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

std::string FoldToHiragana(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    for (std::string_view character : SplitCharacters(utf8)) {
        const char32_t c = DecodeCodePoint(character);
        const char32_t f = FoldCodePoint(c);
        if (f == c) {
            folded += character;
        } else {
            folded += EncodeCodePoint(f);
        }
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
