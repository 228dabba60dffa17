// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "person/ListItems.h"
#include "person/PersonLimits.h"
#include "person/StrokeSlots.h"

namespace kirobu {
namespace {

// Checks the text that names a byte limit, the count of filled name parts and the mapping between
// list codes, indexes and items. A full-width character takes two bytes, so a limit of 52 reads as
// 26 characters.
TEST(LimitText, NamesTheLimitInFullWidthDigits) {
    EXPECT_EQ(LimitText(6), "全角３文字（６バイト）");
    EXPECT_EQ(LimitText(52), "全角２６文字（５２バイト）");
    EXPECT_EQ(LimitText(kNamePartBytes), LimitText(6));
}

TEST(PartCount, FollowsTheEmptyBoxes) {
    const struct {
        StrokeCounts counts;
        int sei, mei;
    } cases[] = {
        {{3, 5, 0, 4, 0, 0}, 2, 1},
        {{3, 0, 0, 4, 9, 2}, 1, 3},
        // The third box counts only after a second one.
        {{3, 0, 7, 4, 9, 0}, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartCount(c.counts, kS1), c.sei);
        // Both counts read one array from different starts: {3, 0, 7, 4, 9, 0} gives 2 here, for 4
        // and 9.
        EXPECT_EQ(PartCount(c.counts, kM1), c.mei);
    }
}

TEST(ListItems, CodesAndIndexesMapBothWays) {
    for (int index : {0, 1}) {
        const std::int16_t code = CodeOfIndex(index);
        EXPECT_EQ(IndexOfCode(code), index);
        EXPECT_EQ(IndexOfItem(kAgeItems, ItemOfCode(kAgeItems, code)), index);
    }
    // Index -1 maps to code 0, whose item is the empty text.
    EXPECT_EQ(CodeOfIndex(-1), 0);
    EXPECT_EQ(IndexOfCode(3), std::nullopt);
    EXPECT_EQ(ItemOfCode(kSexItems, 0), "");
    EXPECT_EQ(IndexOfItem(kSexItems, "男性"), -1);
}

}  // namespace
}  // namespace kirobu
