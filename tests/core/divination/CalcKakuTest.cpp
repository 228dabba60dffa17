// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TypedValues.h"
#include "divination/CalcKaku.h"
#include "divination/ReduceNumber.h"

namespace kirobu {
namespace {

using test::Typed;

// Positions S1..M3, then Tenkaku, Jinkaku, Chikaku, Soukaku, Gaikaku, Shakaiun, Kateiun,
// NaiunA, NaiunB: the column order of the worked tables.
KakuLevel Row(std::array<std::int16_t, 15> v) {
    // Fields are assigned by name, so the tables below depend only on the order of the fifteen
    // values and not on how KakuLevel declares its members.
    KakuLevel level;
    level.S1 = v[0];
    level.S2 = v[1];
    level.S3 = v[2];
    level.M1 = v[3];
    level.M2 = v[4];
    level.M3 = v[5];
    level.Tenkaku = v[6];
    level.Jinkaku = v[7];
    level.Chikaku = v[8];
    level.Soukaku = v[9];
    level.Gaikaku = v[10];
    level.Shakaiun = v[11];
    level.Kateiun = v[12];
    level.NaiunA = v[13];
    level.NaiunB = v[14];
    return level;
}

// Each row feeds the next: Tenkaku, Jinkaku, Chikaku and Soukaku are reduced and become S1, S3, M1
// and M3. In the first case 8, 9, 13 and 21 turn into 8, 9, 4 and 3. A two-character name has its
// second count in S3 with S2 at 0, so typed 3, 5 appears as 3, 0, 5.
TEST(CalcKaku, FillsAllFourLevelsOfTheWorkedExamples) {
    const struct {
        const char* name;
        InputValues typed;
        KakuTable expected;
    } cases[] = {
        {"two / two characters, adult",
         Typed({3, 5, 0, 4, 9, 0}, 1),
         {
             Row({3, 0, 5, 4, 0, 9, 8, 9, 13, 21, 12, 12, 18, 7, 14}),
             Row({8, 0, 9, 4, 0, 3, 17, 13, 7, 24, 11, 21, 16, 12, 12}),
             Row({8, 0, 4, 7, 0, 6, 12, 11, 13, 25, 14, 19, 17, 15, 10}),
             Row({3, 0, 2, 4, 0, 7, 5, 6, 11, 16, 10, 9, 13, 7, 9}),
         }},
        // The added 1 of the one-character family name stays out of Soukaku only.
        {"one / two characters, adult",
         Typed({8, 0, 0, 7, 3, 0}, 1),
         {
             Row({1, 0, 8, 7, 0, 3, 9, 15, 10, 18, 4, 16, 18, 8, 11}),
             Row({9, 0, 6, 1, 0, 9, 15, 7, 10, 25, 18, 16, 16, 10, 15}),
             Row({6, 0, 7, 1, 0, 7, 13, 8, 8, 21, 13, 14, 15, 7, 14}),
             Row({4, 0, 8, 8, 0, 3, 12, 16, 11, 23, 7, 20, 19, 12, 11}),
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalcKaku(c.typed), c.expected);
    }
}

// An adult's one-character name gets an extra 1 in S1 or M1, a minor's gets 0: for a family name
// of 8 strokes Tenkaku is 9 or 8. With one character on both sides, 8 and 7, Soukaku stays 15 for
// both ages.
TEST(CalcKaku, LevelZeroOfTheVariants) {
    const struct {
        const char* name;
        InputValues typed;
        KakuLevel hontai;
    } cases[] = {
        {"one / two characters, minor", Typed({8, 0, 0, 7, 3, 0}, 2),
         Row({0, 0, 8, 7, 0, 3, 8, 15, 10, 18, 3, 15, 18, 7, 11})},
        {"one / one character, adult", Typed({8, 0, 0, 7, 0, 0}, 1),
         Row({1, 0, 8, 1, 0, 7, 9, 9, 8, 15, 8, 10, 16, 2, 15})},
        {"one / one character, minor", Typed({8, 0, 0, 7, 0, 0}, 2),
         Row({0, 0, 8, 0, 0, 7, 8, 8, 7, 15, 7, 8, 15, 0, 15})},
        {"three / three characters of 24", Typed({24, 24, 24, 24, 24, 24}, 1),
         Row({24, 24, 24, 24, 24, 24, 72, 48, 72, 144, 96, 120, 120, 48, 96})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalcKaku(c.typed)[0], c.hontai);
    }
}

TEST(CalcKaku, HighTotalsGiveATenAtLevelOne) {
    // 24 x 4 + 13 = 109, reduced to 10 + 9 = 19 and folded to 10.
    const KakuTable table = CalcKaku(Typed({24, 24, 24, 24, 13, 0}, 1));
    EXPECT_EQ(table[0].Soukaku, 109);
    EXPECT_EQ(table[1].M3, 10);
    // The largest total, 6 x 24 = 144, gives 14 + 4 = 18 and then 9, so a higher total does not by
    // itself lead to a ten.
    EXPECT_EQ(CalcKaku(Typed({24, 24, 24, 24, 24, 24}, 1))[1].M3, 9);
}

// The expected values follow quotient plus remainder by ten; a sum of 10 or more becomes its last
// digit plus 1. So 28 gives 10 and then 1, and 139 gives 13 + 9 = 22 and then 3, where a plain
// digit sum would give 4. Only a sum of 19 ends in 10, as for 118, 127 and 136.
TEST(ReduceNumber, FoldsTheWholeQuotientOnce) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {0, 0},    {7, 7},    {10, 1},   {19, 1},  {28, 1},  {99, 9},  {109, 10},
        {118, 10}, {127, 10}, {136, 10}, {119, 1}, {139, 3}, {144, 9},
    };
    for (const auto& [value, reduced] : cases) EXPECT_EQ(ReduceNumber(value), reduced) << value;
}

}  // namespace
}  // namespace kirobu
