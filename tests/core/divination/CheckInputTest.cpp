// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "divination/CheckInput.h"

namespace kirobu {
namespace {

// These fields pass every rule, so an error in a case comes from that case's change alone. The
// empty S3 and M3 are what a two-character name leaves behind.
InputFields ValidFields() {
    InputFields fields;
    fields.sei = "山田";
    fields.mei = "太郎";
    fields.strokes = {"3", "5", "", "4", "9", ""};
    fields.sexIndex = 0;
    fields.ageIndex = 0;
    return fields;
}

// The order of the rules is names, strokes, sex, age, and a case that breaks two of them pins
// which is reported. S1 and M1 need a count from 1 to 24, while the other boxes may be empty or 0.
TEST(CheckInput, ReportsTheFirstFailingRuleAndItsField) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; all they can
        // alter is the fields passed in.
        void (*change)(InputFields&);
        InputError expected;
        InputField field;  // where the window puts the focus
    } cases[] = {
        {"valid", [](InputFields&) {}, InputError::None, InputField::None},
        {"empty given name", [](InputFields& f) { f.mei = ""; }, InputError::Name, InputField::Mei},
        {"blanks alone as family name", [](InputFields& f) { f.sei = " \u3000 "; },
         InputError::Name, InputField::Sei},
        {"four-character given name", [](InputFields& f) { f.mei = "一二三四"; }, InputError::Name,
         InputField::Mei},
        {"inner blank counts", [](InputFields& f) { f.sei = "山 田"; }, InputError::None,
         InputField::None},
        {"inner blank makes four", [](InputFields& f) { f.sei = "山 田田"; }, InputError::Name,
         InputField::Sei},
        {"name beats strokes",
         [](InputFields& f) {
             f.mei = "";
             f.strokes[0] = "";
         },
         InputError::Name, InputField::Mei},
        {"empty S1", [](InputFields& f) { f.strokes[0] = ""; }, InputError::Strokes,
         InputField::S1},
        {"S1 is 0", [](InputFields& f) { f.strokes[0] = "0"; }, InputError::Strokes,
         InputField::S1},
        {"M1 is 25", [](InputFields& f) { f.strokes[3] = "25"; }, InputError::Strokes,
         InputField::M1},
        {"M3 is -1", [](InputFields& f) { f.strokes[5] = "-1"; }, InputError::Strokes,
         InputField::M3},
        {"S2 is -1", [](InputFields& f) { f.strokes[1] = "-1"; }, InputError::Strokes,
         InputField::S2},
        {"24 everywhere", [](InputFields& f) { f.strokes.fill("24"); }, InputError::None,
         InputField::None},
        {"S3 without S2",
         [](InputFields& f) {
             // The gap is reported, not the box after it: S3 holds a usable 5, but the focus
             // belongs in S2, where the count is lacking.
             f.strokes[1] = "";
             f.strokes[2] = "5";
         },
         InputError::Strokes, InputField::S2},
        {"M3 without M2",
         [](InputFields& f) {
             // A typed 0 counts as a missing middle count just as an empty box does, so M2 is
             // named here as S2 is above.
             f.strokes[4] = "0";
             f.strokes[5] = "5";
         },
         InputError::Strokes, InputField::M2},
        {"letters", [](InputFields& f) { f.strokes[4] = "ab"; }, InputError::Strokes,
         InputField::M2},
        {"blank alone", [](InputFields& f) { f.strokes[1] = " "; }, InputError::Strokes,
         InputField::S2},
        {"lone sign", [](InputFields& f) { f.strokes[2] = "-"; }, InputError::Strokes,
         InputField::S3},
        {"three counts for two characters", [](InputFields& f) { f.strokes[2] = "7"; },
         InputError::None, InputField::None},
        {"strokes beat sex",
         [](InputFields& f) {
             f.strokes[3] = "0";
             f.sexIndex = -1;
         },
         InputError::Strokes, InputField::M1},
        {"no sex, no age",
         [](InputFields& f) {
             f.sexIndex = -1;
             f.ageIndex = -1;
         },
         InputError::Sex, InputField::Sex},
        {"no age", [](InputFields& f) { f.ageIndex = -1; }, InputError::Age, InputField::Age},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one case's change from leaking into the next.
        InputFields fields = ValidFields();
        c.change(fields);
        const CheckResult checked = CheckInput(fields);
        EXPECT_EQ(checked.error, c.expected);
        EXPECT_EQ(checked.field, c.field);
    }
}

// Trimming covers ASCII blanks and the full-width blank U+3000, on either side. List indexes start
// at 0 and the stored AgeCode at 1, so index 1 is stored as 2.
TEST(CheckInput, StoresTrimmedNamesStrokesAndAgeCode) {
    InputFields fields = ValidFields();
    fields.sei = " \u3000山田\u3000 ";
    fields.mei = "\u3000花子";
    // The empty box is stored as 0, 24 is the highest count allowed, and the full-width digit must
    // arrive as an ordinary 9.
    fields.strokes = {"3", "5", "", "24", "９", "2"};
    fields.ageIndex = 1;
    const CheckResult result = CheckInput(fields);
    // The values are looked at only after a successful check, so a refusal stops the test here.
    ASSERT_EQ(result.error, InputError::None);
    EXPECT_EQ(result.values.Sei, "山田");
    EXPECT_EQ(result.values.Mei, "花子");
    EXPECT_EQ(result.values.strokes, (StrokeCounts{3, 5, 0, 24, 9, 2}));
    EXPECT_EQ(result.values.AgeCode, 2);

    fields.ageIndex = 0;
    EXPECT_EQ(CheckInput(fields).values.AgeCode, 1);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 gives
// 3. The 16-bit range applies to the rounded number, so 32767.5 is refused. An empty text is 0 but
// a lone blank is unreadable, and blanks are dropped around a number, not inside it. The limit of
// 24 is not applied here: 32767 and -3 come back as they are.
TEST(ReadStrokeBox, ReadsNumbersAndRejectsTheRest) {
    const struct {
        const char* text;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {"", 0},
        {"12", 12},
        {" 7 ", 7},
        {"+8", 8},
        {"-3", -3},
        {"2.5", 2},
        {"3.5", 4},
        {"2.51", 3},
        {"-2.5", -2},
        {"0.4", 0},
        {".5", 0},
        {"5.", 5},
        {"１２", 12},
        {"\u3000－５\u3000", -5},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"32767.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"a", std::nullopt},
        {"1a", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"- 5", std::nullopt},
        {"1 2", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing optionals keeps a read 0 apart from nullopt, so an empty box cannot pass for
        // an unreadable one.
        EXPECT_EQ(ReadStrokeBox(c.text), c.expected);
    }
}

}  // namespace
}  // namespace kirobu
