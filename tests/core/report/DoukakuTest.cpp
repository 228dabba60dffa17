// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ReportLines.h"
#include "core/divination/TypedValues.h"
#include "divination/CalcKaku.h"
#include "divination/MatchGrade.h"
#include "report/WriteDoukaku.h"

namespace kirobu {
namespace {

// The expected grades pack two answers: four times the band, plus 1 if the first value is a
// KyoNumber and 2 if the second is. For 10 and 3 that is 4 * 4 + 1 = 17, and swapped it is 18. Two
// lucky values without a match, such as 6 and 8, give 0, while 0 and 0 count as a full match and
// give 4.
TEST(MatchGrade, GradesBandAndLuckInTheFixedOrder) {
    const struct {
        std::int16_t first, second, grade;
    } cases[] = {
        {5, 5, 4},
        {12, 12, 7},
        {15, 24, 8},
        {1, 10, 10},
        {4, 22, 11},
        {10, 19, 11},
        {11, 22, 14},
        {33, 55, 14},
        {17, 27, 12},
        {20, 30, 13},
        {19, 9, 15},
        {3, 10, 18},
        {10, 3, 17},
        {12, 13, 17},
        {13, 12, 18},
        {21, 23, 16},
        {13, 32, 16},
        {6, 8, 0},
        {119, 11, 0},
        {0, 0, 4},
        {0, 10, 14},
        {12, 31, 17},
        {12, 19, 19},
        // Listed same-number pairs whose base numbers agree end at 基本数同格.
        {10, 28, 11},
        {30, 12, 10},
        {30, 21, 8},
        {40, 13, 8},
        {40, 31, 8},
    };
    // The Heikou rows (12 to 15) pair values with the same units digit, such as 17 and 27, or
    // values that repeat one digit, such as 11 and 22.
    for (const auto& c : cases) {
        EXPECT_EQ(MatchGrade(c.first, c.second), c.grade) << c.first << ", " << c.second;
    }
}

// DousuPair stores a pair in one order only, so the band must come out the same whichever value is
// passed first. Just the band is compared, because swapping the operands also swaps the two luck
// bits.
TEST(MatchGrade, BandDoesNotDependOnOperandOrder) {
    for (int p = 0; p <= 150; ++p) {
        for (int q = 0; q <= 150; ++q) {
            const auto a = static_cast<std::int16_t>(p);
            const auto b = static_cast<std::int16_t>(q);
            // ASSERT ends the test at the first bad pair; EXPECT could print thousands of failures
            // from this double loop.
            ASSERT_EQ(MatchOf(MatchGrade(a, b)).band, MatchOf(MatchGrade(b, a)).band)
                << p << ", " << q;
        }
    }
}

// Grades 0 to 3 all mean no match, because the luck bits are kept even under MatchBand::None. Code
// that looks for a match has to test the band, not compare the grade with 0.
TEST(MatchGrade, TakesApartIntoBandAndTheKyoNumberOfEachValue) {
    const struct {
        std::int16_t grade;
        Match match;
    } cases[] = {
        {0, {MatchBand::None, false, false}},   {3, {MatchBand::None, true, true}},
        {4, {MatchBand::Kanzen, false, false}}, {9, {MatchBand::Kihonsu, true, false}},
        {14, {MatchBand::Heikou, false, true}}, {19, {MatchBand::Dousu, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchOf(c.grade), c.match) << c.grade;
        // GradeOf has to undo MatchOf exactly, e.g. Kihonsu with only the first flag set is 2 * 4
        // + 1 = 9.
        EXPECT_EQ(GradeOf(c.match), c.grade) << c.grade;
    }
    // 12 and 12: both are KyoNumbers; 5 and 10: only the second is.
    EXPECT_EQ(MatchOf(MatchGrade(12, 12)), (Match{MatchBand::Kanzen, true, true}));
    EXPECT_EQ(MatchOf(MatchGrade(5, 10)).LuckBase(), 2);
}

TEST(DousuPair, HoldsFortyFourPairsNeverInBothOrders) {
    EXPECT_EQ(DousuPair.size(), 44u);
    for (const auto& [first, second] : DousuPair) {
        // Equal base numbers are decided before the pair list, so a listed pair like 10 and 28
        // (both base 1) reports Kihonsu.
        EXPECT_EQ(MatchOf(MatchGrade(first, second)).band,
                  BasicNumber(first) == BasicNumber(second) ? MatchBand::Kihonsu : MatchBand::Dousu)
            << first << ", " << second;
        // The inner loop also visits the pair itself, so an entry with two equal values fails here
        // too.
        for (const auto& other : DousuPair)
            EXPECT_FALSE(other.first == second && other.second == first);
    }
}

// Up to 99 the result equals the repeated digit sum: 28 gives 10, then 1. 119 stays at 11 instead
// of going on to 2, which is why 119 and 11 do not match in the grade table.
TEST(BasicNumber, DiffersFromReductionAboveNinetyNine) {
    EXPECT_EQ(BasicNumber(28), 1);
    EXPECT_EQ(BasicNumber(99), 9);
    EXPECT_EQ(BasicNumber(119), 11);
}

TEST(WriteDoukaku, WritesEveryMatchOfEveryLevel) {
    std::string report = "before\r\n";
    // On level 0 these counts give 天格 5 + 7 = 12, 地格 5 + 14 = 19, 人格 7 + 5 = 12 and 外格 5 + 14 =
    // 19. So 地格 and 外格 match fully, while 12 against 19 is a Dousu pair of two KyoNumbers.
    WriteDoukaku(CalcKaku(test::Typed({5, 7, 0, 5, 14, 0}, 1)), report);
    const std::vector<std::string> expected = {
        "before",
        "　《　同格、同数現象の判定　》",
        "",
        "本　　体　天地同格　　　　　　　　　　　　完全同格　　吉－吉",
        "本　　体　天格と地格の同格　　　　　　　　同数現象　　凶－凶",
        "本　　体　内運Ａと内運Ｂの同格　　　　　　同数現象　　凶－吉",
        "本　　体　斜同格（社会運と家庭運の同格）　基本数同格　吉－凶",
        "本　　体　天格と外格の同格　　　　　　　　同数現象　　凶－凶",
        "本　　体　横同格（人格と外格の同格）　　　同数現象　　凶－凶",
        "本　　体　地格と外格の同格　　　　　　　　完全同格　　凶－凶",
        "本　　体　（内運Ａと天格、内運Ｂと地格）　",
        "本　　体　（内運Ａと地格、内運Ｂと天格）　",
        "本　　体　（内運Ａと外格、内運Ｂと人格）　",
        "本　　体　（内運Ａと人格、内運Ｂと外格）　",
        "Ａクラス　（内運Ａと人格、内運Ｂと外格）　",
        "Ｃクラス　人格と総格の同格　　　　　　　　基本数同格　吉－吉",
        "Ｃクラス　内運Ａと内運Ｂの同格　　　　　　基本数同格　吉－吉",
        "",
        "",
    };
    EXPECT_EQ(test::ReportLines(report), expected);
}

// A level on which no check matches.
KakuLevel UnmatchedLevel() {
    // A single digit is its own base number, so two different values here could only match through
    // DousuPair. 内運Ａ and 内運Ｂ must differ as well, since MatchGrade treats 0 and 0 as a full match.
    KakuLevel level;
    level.S1 = 1;
    level.M1 = 2;
    level.Tenkaku = 3;
    level.Jinkaku = 4;
    level.Chikaku = 5;
    level.Soukaku = 6;
    level.Gaikaku = 7;
    level.Shakaiun = 8;
    level.Kateiun = 9;
    level.NaiunA = 0;
    level.NaiunB = 1;
    return level;
}

TEST(WriteDoukaku, NoMatchLeavesHeadingAndFourLineBreaks) {
    const KakuLevel level = UnmatchedLevel();
    std::string report;
    WriteDoukaku(KakuTable{level, level, level, level}, report);
    // Matching rows would go between the second and third line break; the last two close the
    // section even when it is empty.
    EXPECT_EQ(report, "　《　同格、同数現象の判定　》\r\n\r\n\r\n\r\n");
}

TEST(WriteDoukaku, ColourNumberComparesTenkakuWithTheGivenNamesFirstPosition) {
    KakuLevel level = UnmatchedLevel();
    // This is the only change to the unmatched level, so each level must yield this one row and no
    // other.
    level.M1 = level.Tenkaku;
    std::string report;
    WriteDoukaku(KakuTable{level, level, level, level}, report);
    const std::vector<std::string> expected = {
        "　《　同格、同数現象の判定　》",
        "",
        "本　　体　色気数（天格と名１字目の同格）　完全同格　　吉－吉",
        "Ａクラス　色気数（天格と名１字目の同格）　完全同格　　吉－吉",
        "Ｂクラス　色気数（天格と名１字目の同格）　完全同格　　吉－吉",
        "Ｃクラス　色気数（天格と名１字目の同格）　完全同格　　吉－吉",
        "",
        "",
    };
    EXPECT_EQ(test::ReportLines(report), expected);
}

}  // namespace
}  // namespace kirobu
