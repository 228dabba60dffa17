// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "strokes/FillStrokes.h"

namespace kirobu {
namespace {

// Turns a name into the texts of three stroke boxes and checks which boxes change. The first three
// characters each write their count into the box of the same position, boxes past the end of the
// name keep their earlier text, and a fourth character is ignored. An empty name is the exception:
// it writes 0 into box 1. A null dictionary leaves only the built-in table, so characters outside
// it count 0, while a dictionary and a counting school can change the counts. FillStrokeCounts
// gives the same counts with their source instead of as text.
TEST(FillStrokes, FillsOneBoxPerCharacterAndKeepsTheRest) {
    const struct {
        const char* name;
        const char* what;
        StrokeBoxTexts before;
        StrokeBoxTexts after;
    } cases[] = {
        {"山", "one character", {"", "", "7"}, {"3", "", "7"}},
        {"山田", "two characters keep box 3", {"3", "", "7"}, {"3", "5", "7"}},
        {"鈴木", "given name", {"", "", ""}, {"13", "4", ""}},
        {"佐々木", "character in no group", {"", "", ""}, {"7", "0", "4"}},
        {"佐々木田", "fourth character ignored", {"", "", ""}, {"7", "0", "4"}},
        {"佐々", "deleting the last character keeps box 3", {"7", "0", "4"}, {"7", "0", "4"}},
        {"", "erasing the name writes 0 into box 1", {"3", "5", "9"}, {"0", "5", "9"}},
        {" 山", "a leading space is character 1", {"", "", ""}, {"0", "3", ""}},
        {"が山", "unknown first character", {"9", "", ""}, {"0", "3", ""}},
        {"𠮷田", "a character outside the BMP is one character", {"", "", ""}, {"0", "5", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FillStrokes(c.name, c.before, nullptr), c.after);
    }
}

TEST(FillStrokes, UsesTheDictionaryBeyondTheTable) {
    KanjiDictionary dictionary;
    std::size_t badLine = 0;
    ASSERT_TRUE(KanjiDictionary::Parse("澤\t16\n", dictionary, badLine));
    // With a dictionary the repeat mark takes the 7 of the character before it, where the table
    // alone gives 0. The fourth character, although the dictionary knows it, replaces nothing, and
    // the old 9 gives way to the third character's 4.
    EXPECT_EQ(FillStrokes("佐々木澤", {"", "", "9"}, &dictionary), (StrokeBoxTexts{"7", "7", "4"}));
    EXPECT_EQ(FillStrokes("澤", {"", "5", "9"}, &dictionary), (StrokeBoxTexts{"16", "5", "9"}));
    const auto counts = FillStrokeCounts("澤が", &dictionary);
    EXPECT_EQ(counts[0], (StrokeCount{16, StrokeSource::Kanji}));
    EXPECT_EQ(counts[1], (StrokeCount{5, StrokeSource::Kana}));
    // A position past the end of the name is an empty optional, which keeps it apart from a
    // character that was looked up and counted 0.
    EXPECT_FALSE(counts[2].has_value());
}

TEST(FillStrokes, CountsUnderTheSchoolItIsGiven) {
    KanjiDictionary dictionary;
    std::size_t badLine = 0;
    ASSERT_TRUE(KanjiDictionary::Parse("澤\t16\n", dictionary, badLine));
    ASSERT_TRUE(dictionary.ParseKyu("藤\t21\n", badLine));
    // The old-form count is loaded but must not leak into the default school: 藤 stays at 18 here
    // and becomes 21 only when Kyu is asked for.
    EXPECT_EQ(FillStrokes("佐藤", {"", "", ""}, &dictionary), (StrokeBoxTexts{"7", "18", ""}));
    EXPECT_EQ(FillStrokes("佐藤", {"", "", ""}, &dictionary, CountingSchool::Kyu),
              (StrokeBoxTexts{"7", "21", ""}));
    EXPECT_EQ(FillStrokeCounts("藤", &dictionary, CountingSchool::Kyu)[0],
              (StrokeCount{21, StrokeSource::Kyu}));
}

}  // namespace
}  // namespace kirobu
