// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "platform/Utf8.h"
#include "strokes/GetKakusu.h"
#include "strokes/StrokeGroup.h"

namespace kirobu {
namespace {

// Checks the built-in stroke table and the lookup over it. The table is an array of strings in
// which the string at index i holds the characters with i + 1 strokes, and GetKakusu turns a
// character into that number, or 0 when no group holds it. A few characters stand in more than one
// group, so the order of the groups decides their count. The exact sizes guard against a character
// being lost or added when the table is edited.
TEST(StrokeGroup, HoldsTheWholeTable) {
    const std::size_t expectedCounts[24] = {11,  46,  71,  81,  99,  122, 157, 201,
                                            193, 213, 213, 217, 159, 121, 111, 72,
                                            39,  39,  24,  13,  6,   2,   1,   1};
    std::size_t total = 0;
    std::set<std::string_view> distinct;
    for (std::size_t group = 0; group < StrokeGroup.size(); ++group) {
        const auto characters = SplitCharacters(StrokeGroup[group]);
        EXPECT_EQ(characters.size(), expectedCounts[group]) << "group " << group + 1;
        total += characters.size();
        distinct.insert(characters.begin(), characters.end());
    }
    EXPECT_EQ(total, 2212u);
    // 2212 entries but 2209 different characters leave three surplus entries, which is why the
    // rule that the first group wins matters.
    EXPECT_EQ(distinct.size(), 2209u);
}

TEST(GetKakusu, LooksUpExactlyWithTheFirstGroupWinning) {
    const struct {
        const char* text;
        int strokes;
    } cases[] = {
        {"山", 3},  {"鈴", 13}, {"極", 12}, {"監", 14}, {"エ", 3},   {"一", 1},
        {"鷹", 24}, {"鑑", 23}, {"が", 0},  {"々", 0},  {"ー", 0},   {"ｱ", 0},
        {"A", 0},   {"", 0},    {"ア", 2},  {"あ", 3},  {"\xFF", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetKakusu(c.text), c.strokes);
    }
}

TEST(GetKakusu, IndexAgreesWithALinearScanForEveryCharacter) {
    for (std::size_t group = 0; group < StrokeGroup.size(); ++group) {
        for (std::string_view character : SplitCharacters(StrokeGroup[group])) {
            // Finds the lowest group holding the character, independently of GetKakusu. The loop
            // needs no bound because the character was taken from one of these groups. A byte
            // search is enough, since one UTF-8 character cannot match across the boundary of two
            // others.
            std::size_t first = 0;
            while (StrokeGroup[first].find(character) == std::string_view::npos) ++first;
            EXPECT_EQ(GetKakusu(character), static_cast<int>(first + 1)) << character;
        }
    }
}

}  // namespace
}  // namespace kirobu
