// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ReportLines.h"
#include "core/divination/TypedValues.h"
#include "divination/CalcKaku.h"
#include "divination/Inyo.h"
#include "report/WriteInyo.h"

namespace kirobu {
namespace {

using test::Typed;

// Zero marks a position without a count and needs a class of its own; as an even number it would
// be confused with 2.
TEST(Inyo, ClassifiesZeroOddAndEven) {
    EXPECT_EQ(Inyo(0), 0);
    EXPECT_EQ(Inyo(7), 1);
    EXPECT_EQ(Inyo(10), 2);
}

TEST(WriteInyo, JudgesHontaiAndAClass) {
    const char* const hontaiHan = "△　本体の陰陽の配列は半凶半吉配列です。";
    const struct {
        const char* name;
        InputValues typed;
        std::int16_t hontaiCode;
        std::int16_t aClassCode;
        std::vector<std::string> body;
    } cases[] = {
        {"two and two characters",
         Typed({5, 7, 0, 3, 9, 0}, 1),
         280,
         523,
         {hontaiHan, "○　Ａクラスの陰陽の配列は吉配列です。"}},
        {"all odd, three and three",
         Typed({1, 3, 5, 7, 9, 11}, 1),
         364,
         280,
         {hontaiHan, "△　Ａクラスの陰陽の配列は半凶半吉配列です。"}},
        {"one and one character, minor: no hontai line",
         Typed({11, 0, 0, 4, 0, 0}, 2),
         495,
         560,
         {"△　Ａクラスの陰陽の配列は半凶半吉配列です。"}},
        {"one and one character, adult",
         Typed({11, 0, 0, 4, 0, 0}, 1),
         523,
         523,
         {"○　本体の陰陽の配列は吉配列です。", "○　Ａクラスの陰陽の配列は吉配列です。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KakuTable table = CalcKaku(c.typed);
        // The code is a base-3 number with one Inyo digit per position, S1 lowest and M3 highest.
        // Two-character names leave S2 and M2 at zero, so 5, 7 / 3, 9, all odd, gives 1 + 9 + 27 +
        // 243 = 280.
        EXPECT_EQ(InyoCode(table[0]), c.hontaiCode);
        EXPECT_EQ(InyoCode(table[1]), c.aClassCode);
        std::string report;
        // For the minor, no 1 is added to the one-character names, so S1 and M1 stay 0 and the
        // code is 9 + 2 * 243 = 495. That has no verdict, and the 本体 line is left out rather than
        // printed blank.
        WriteInyo(table, report);
        std::vector<std::string> expected = {"　《　陰陽の判定　》", ""};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        expected.insert(expected.end(), {"", ""});
        EXPECT_EQ(test::ReportLines(report), expected);
    }
}

TEST(InyoLists, SixteenAClassCodesAllJudgedAndNoHontaiWithoutAFirstCharacter) {
    // Level 1 has S2 = M2 = 0 and the other four positions odd (1) or even (2).
    int judged = 0;
    // 729 is 3 to the 6th, so the loop visits every code that six digits can form.
    for (int code = 0; code < 729; ++code) {
        const auto c = static_cast<std::int16_t>(code);
        int digits[6];
        // The lowest digit comes out first, so digits[0] is S1 and digits[3] is M1.
        for (int i = 0, rest = code; i < 6; ++i, rest /= 3) digits[i] = rest % 3;
        const bool aClassShape = digits[1] == 0 && digits[4] == 0 && digits[0] != 0 &&
                                 digits[2] != 0 && digits[3] != 0 && digits[5] != 0;
        if (aClassShape) {
            ++judged;
            EXPECT_NE(AClassInyo(c), InyoVerdict::None) << code;
            // Both functions must agree on the codes they share, so changing a verdict in one
            // means changing it in the other.
            EXPECT_EQ(AClassInyo(c), HontaiInyo(c)) << code;
        } else {
            EXPECT_EQ(AClassInyo(c), InyoVerdict::None) << code;
        }
        if (digits[0] == 0 || digits[3] == 0) {
            EXPECT_EQ(HontaiInyo(c), InyoVerdict::None) << code;
        }
    }
    // Four positions that are each odd or even make 2 * 2 * 2 * 2 = 16 codes; the count shows that
    // the shape test above really selected them.
    EXPECT_EQ(judged, 16);
}

}  // namespace
}  // namespace kirobu
