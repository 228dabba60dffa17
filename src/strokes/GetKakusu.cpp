// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/GetKakusu.h"

#include "platform/Utf8.h"
#include "strokes/StrokeGroup.h"

namespace kirobu {
namespace {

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
    const char32_t offset = codePoint - kStrokeIndexFirst;
    return offset < kStrokeIndexSize ? std::int16_t{StrokeIndex[offset]} : std::int16_t{0};
}

}  // namespace kirobu
