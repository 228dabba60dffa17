#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ReportLines.h"
#include "core/divination/TypedValues.h"
#include "divination/CalcKaku.h"
#include "divination/LuckClass.h"
#include "report/WriteKakuTable.h"

namespace kirobu {
namespace {

TEST(LuckClass, CoversOneToFiftyFiveWithFiveClasses) {
    const struct {
        Luck luck;
        std::vector<int> values;
    } classes[] = {
        {Luck::Daikichi, {16, 23, 32}},
        {Luck::Chuukichi,
         {1, 3, 5, 6, 8, 11, 13, 15, 18, 21, 24, 25, 29, 31, 33, 37, 39, 41, 45, 47, 48, 51, 52}},
        {Luck::Hankichi, {7, 17, 27, 30, 34, 35, 36, 38, 40, 42, 43, 44, 49, 53}},
        {Luck::Hankyou, {4, 9, 10, 12, 22, 26, 46, 50, 54, 55}},
        {Luck::Daikyou, {2, 14, 19, 20, 28}},
    };
    std::map<int, Luck> expected;
    for (const auto& c : classes) {
        for (int v : c.values) expected[v] = c.luck;
    }
    ASSERT_EQ(expected.size(), 55u);
    for (int v = -1; v <= 150; ++v) {
        const auto value = static_cast<std::int16_t>(v);
        const auto found = expected.find(v);
        const Luck luck = found == expected.end() ? Luck::None : found->second;
        EXPECT_EQ(LuckClass(value), luck) << v;
        EXPECT_EQ(KyoNumber(value), luck == Luck::Hankyou || luck == Luck::Daikyou) << v;
    }
}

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
