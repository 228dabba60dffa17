// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/GetKakusu.h"

#include <array>

#include "platform/Utf8.h"
#include "strokes/StrokeGroup.h"

namespace kirobu {
namespace {

// The table's characters all lie in U+3000..U+9FFF (kana and the unified ideographs), so their
// counts are one array read, by code point; the array is filled in place once, with no
// allocation, because a command that looks up two names pays for building it.
constexpr char32_t kFirstIndexed = 0x3000;
constexpr char32_t kIndexedCount = 0xA000 - kFirstIndexed;
using StrokeIndexArray = std::array<std::uint8_t, kIndexedCount>;

// Filled from the lowest group up so the first group wins.
const StrokeIndexArray& StrokeIndex() {
    static const StrokeIndexArray index = [] {
        StrokeIndexArray counts{};
        for (std::size_t group = 0; group < StrokeGroup.size(); ++group) {
            for (std::string_view character : SplitCharacters(StrokeGroup[group])) {
                std::uint8_t& count = counts.at(DecodeCodePoint(character) - kFirstIndexed);
                if (count == 0) count = static_cast<std::uint8_t>(group + 1);
            }
        }
        return counts;
    }();
    return index;
}

// The table's own rule for a text of several characters: the first group containing it.
std::int16_t FirstGroupContaining(std::string_view text) {
    for (std::size_t group = 0; group < StrokeGroup.size(); ++group) {
        if (StrokeGroup[group].find(text) != std::string_view::npos) {
            return static_cast<std::int16_t>(group + 1);
        }
    }
    return 0;
}

}  // namespace

std::int16_t GetKakusu(std::string_view text) {
    if (text.empty()) return 0;
    if (CharacterCount(text) != 1) return FirstGroupContaining(text);
    return TableStrokes(DecodeCodePoint(text));
}

std::int16_t TableStrokes(char32_t codePoint) {
    const char32_t offset = codePoint - kFirstIndexed;
    return offset < kIndexedCount ? std::int16_t{StrokeIndex()[offset]} : std::int16_t{0};
}

}  // namespace kirobu
