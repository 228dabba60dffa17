// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "ReportLines.h"
#include "core/divination/TypedValues.h"
#include "divination/CalcKaku.h"
#include "divination/LuckClass.h"
#include "report/WriteKakuTable.h"

namespace kirobu {
namespace {

// The scale's ends and what follows from a class; the classes of single values are pinned by
// the labels below and the golden reports.
TEST(LuckClass, ClassifiesOneToFiftyFiveOnlyAndKyoFollowsTheClass) {
    // The range goes past both ends of the scale and beyond 144, the highest 総格.
    for (int v = -1; v <= 150; ++v) {
        const auto value = static_cast<std::int16_t>(v);
        const Luck luck = LuckClass(value);
        EXPECT_EQ(luck != Luck::None, v >= 1 && v <= 55) << v;
        EXPECT_EQ(KyoNumber(value), luck == Luck::Hankyou || luck == Luck::Daikyou) << v;
    }
    // The extremes of int16_t must also give None, which rules out a lookup that trusts its
    // argument.
    EXPECT_EQ(LuckClass(32767), Luck::None);
    EXPECT_EQ(LuckClass(-32768), Luck::None);
}

// The number is right-aligned to five characters so that the grid's columns line up. 0 and values
// from 56 on get no verdict, just the padded number.
TEST(KakuLabel, PadsToFiveCharactersAndAddsTheVerdict) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, "    0"},        {1, "    1(中吉)"},  {2, "    2(大凶)"},  {9, "    9(半凶)"},
        {10, "   10(半凶)"}, {16, "   16(大吉)"}, {17, "   17(半吉)"}, {55, "   55(半凶)"},
        {56, "   56"},       {144, "   144"},
    };
    for (const auto& [value, label] : cases) EXPECT_EQ(KakuLabel(value), label) << value;
}

TEST(WriteKakuTable, AppendsTheGridSectionOfAllFourLevels) {
    std::string report = "header\r\n";
    // Both names have two characters, so level 0 has no added 1: 天格 is 3 + 5 = 8, 人格 5 + 4 = 9, 外格
    // 3 + 9 = 12 and 総格 21. The text already in the report must stay in front of the section.
    WriteKakuTable(CalcKaku(test::Typed({3, 5, 0, 4, 9, 0}, 1)), report);
    const std::vector<std::string> expected = {
        "header",
        "　《　画数の判定　》",
        "",
        "　　　　　　 本体　　 Ａクラス　 Ｂクラス　 Ｃクラス",
        "外　格　   12(半凶)   11(中吉)   14(大凶)   10(半凶)",
        "天　格　    8(中吉)   17(半吉)   12(半凶)    5(中吉)",
        "人　格　    9(半凶)   13(中吉)   11(中吉)    6(中吉)",
        "地　格　   13(中吉)    7(半吉)   13(中吉)   11(中吉)",
        "総　格　   21(中吉)   24(中吉)   25(中吉)   16(大吉)",
        "社会運　   12(半凶)   21(中吉)   19(大凶)    9(半凶)",
        "家庭運　   18(中吉)   16(大吉)   17(半吉)   13(中吉)",
        "内運Ａ　    7(半吉)   12(半凶)   15(中吉)    7(半吉)",
        "内運Ｂ　   14(大凶)   12(半凶)   10(半凶)    9(半凶)",
        "",
        "",
    };
    EXPECT_EQ(test::ReportLines(report), expected);
}

}  // namespace
}  // namespace kirobu
