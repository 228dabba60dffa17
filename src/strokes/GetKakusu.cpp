// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/GetKakusu.h"

#include <unordered_map>

#include "platform/Utf8.h"
#include "strokes/StrokeGroup.h"

namespace kirobu {
namespace {

// Code point -> stroke count, filled from the lowest group up so the first group wins.
const std::unordered_map<char32_t, std::int16_t>& StrokeIndex() {
    static const auto index = [] {
        std::unordered_map<char32_t, std::int16_t> map;
        for (std::size_t group = 0; group < StrokeGroup.size(); ++group) {
            for (std::string_view character : SplitCharacters(StrokeGroup[group])) {
                map.emplace(DecodeCodePoint(character), static_cast<std::int16_t>(group + 1));
            }
        }
        return map;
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
    if (codePoint == U'\uFFFD') return 0;
    const auto& index = StrokeIndex();
    const auto found = index.find(codePoint);
    return found == index.end() ? std::int16_t{0} : found->second;
}

}  // namespace kirobu
