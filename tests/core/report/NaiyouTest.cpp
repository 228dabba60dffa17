// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ReportLines.h"
#include "core/divination/TypedValues.h"
#include "divination/CalcKaku.h"
#include "divination/NaiyouType.h"
#include "platform/Utf8.h"
#include "report/Naiyou.h"
#include "report/WriteNaiyou.h"

namespace kirobu {
namespace {

using test::Typed;

// The type depends on age as well as on the counts: 8 / 7, 3 is type 5 for an adult but 4 for a
// minor, because only the adult's one-character family name gets an added 1. The inputs therefore
// go through CalcKaku instead of being set up as finished levels.
TEST(NaiyouType, ReadsTheNormalisedUnitsDigits) {
    const struct {
        const char* name;
        InputValues typed;
        int type;
    } cases[] = {
        {"3, 5 / 4, 9 adult", Typed({3, 5, 0, 4, 9, 0}, 1), 4},
        {"8 / 7, 3 adult", Typed({8, 0, 0, 7, 3, 0}, 1), 5},
        {"8 / 7, 3 minor", Typed({8, 0, 0, 7, 3, 0}, 2), 4},
        {"8 / 7 adult", Typed({8, 0, 0, 7, 0, 0}, 1), 2},
        {"8 / 7 minor", Typed({8, 0, 0, 7, 0, 0}, 2), 2},
        {"all 24 adult", Typed({24, 24, 24, 24, 24, 24}, 1), 3},
        {"13 against 3 and 10 against 20", Typed({10, 13, 0, 3, 20, 0}, 1), 3},
        {"zero and zero", Typed({2, 12, 0, 2, 5, 0}, 1), 1},
        {"even and odd", Typed({2, 5, 0, 3, 1, 0}, 1), 5},
        {"even and even", Typed({1, 5, 0, 3, 1, 0}, 1), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NaiyouType(CalcKaku(c.typed)[0]), c.type);
    }
}

TEST(NaiyouParagraph, EachIsOneLineOpeningWithOneIdeographicSpace) {
    for (int type = 1; type <= 6; ++type) {
        for (int topic = 0; topic < kNaiyouTopicCount; ++topic) {
            SCOPED_TRACE(testing::Message() << "type " << type << " topic " << topic);
            const std::string_view text = NaiyouParagraph(type, topic);
            // Lengths are counted in characters, not bytes, as a Japanese character takes three
            // bytes in UTF-8.
            const auto characters = SplitCharacters(text);
            EXPECT_GE(characters.size(), 29u);
            EXPECT_LE(characters.size(), 237u);
            // The EXPECT checks above do not stop the test, so this ASSERT protects the two index
            // accesses that follow.
            ASSERT_GE(characters.size(), 2u);
            EXPECT_EQ(characters[0], "\u3000");
            EXPECT_NE(characters[1], "\u3000");
            // WriteNaiyou puts the line ends around a paragraph, so a break inside the text would
            // split it in the report.
            EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
            EXPECT_EQ(text.find_first_of(" \t"), std::string_view::npos);
        }
    }
}

TEST(WriteNaiyou, WritesHeadlineAndFourReadings) {
    std::string report;
    // This input is type 5. The paragraphs are fetched through NaiyouParagraph, so rewording one
    // does not break the test, while the literal headings fix the order of topics 0 to 3.
    WriteNaiyou(CalcKaku(Typed({8, 0, 0, 7, 3, 0}, 1)), report);
    const std::vector<std::string> expected = {
        "　《　内容による判定　》",
        "",
        "　☆　あなたは、奇数・偶数 または 偶数・奇数 型　です　☆",
        "",
        "□　性格　□",
        std::string(NaiyouParagraph(5, 0)),
        "",
        "□　仕事　□",
        std::string(NaiyouParagraph(5, 1)),
        "",
        "□　家庭　□",
        std::string(NaiyouParagraph(5, 2)),
        "",
        "□　健康　□",
        std::string(NaiyouParagraph(5, 3)),
        "",
        "",
        "",
    };
    EXPECT_EQ(test::ReportLines(report), expected);
}

// Each difference is zero, odd or even, which makes nine ordered pairs folded into six types. Odd
// with even is type 5 in either order, but a zero keeps its place: type 2 has it second, type 3
// first.
TEST(NaiyouHeadline, NamesTheClassesOfBothDifferences) {
    const char* const expected[6] = {
        "　☆　あなたは、０数・０数 型　です　☆",
        "　☆　あなたは、奇数・０数 または 偶数・０数 型　です　☆",
        "　☆　あなたは、０数・奇数 または ０数・偶数 型　です　☆",
        "　☆　あなたは、奇数・奇数 型　です　☆",
        "　☆　あなたは、奇数・偶数 または 偶数・奇数 型　です　☆",
        "　☆　あなたは、偶数・偶数 型　です　☆",
    };
    // Types count from 1 and the array from 0, hence the shift by one.
    for (int type = 1; type <= 6; ++type) EXPECT_EQ(NaiyouHeadline(type), expected[type - 1]);
}

}  // namespace
}  // namespace kirobu
