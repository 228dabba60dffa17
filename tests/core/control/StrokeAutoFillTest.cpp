// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "control/StrokeAutoFill.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

std::optional<FilledBox> Box(std::string text, std::string note = {}) {
    return FilledBox{std::move(text), std::move(note)};
}

const std::string kKanjiNote =
    "表にない文字です。漢字辞書の画数 16 を入れました。数え方は流派によって違うことがあります。";

// The kanji data is read only when a name first needs more than the table, once; the setting
// off leaves the table alone to answer.
TEST(StrokeAutoFillTest, ReadsTheKanjiDataWhenFirstNeeded) {
    test::TempDir dir;
    StrokeAutoFill fill(dir.path(), true);
    EXPECT_EQ(fill.Fill("山田").failure, "");  // no file yet, and none needed

    const NameFill missing = fill.Fill("澤");
    EXPECT_NE(missing.failure.find("KanjiStrokes.txt"), std::string::npos);
    test::WriteFile(dir.File("KanjiStrokes.txt"), "澤\t16\n");
    EXPECT_EQ(fill.Fill("澤").failure, "");  // said once; the empty data stays

    StrokeAutoFill fresh(dir.path(), false);
    std::string failure;
    EXPECT_EQ(fresh.DictionaryFor("澤", failure), nullptr);
    fresh.SetBeyondTable(true);
    EXPECT_EQ(fresh.Fill("澤").boxes[0], Box("16", kKanjiNote));
    EXPECT_EQ(failure, "");
}

// Each box gets its count; only a count from beyond the table carries a note.
TEST(StrokeAutoFillTest, NotesMarkCountsFromBeyondTheTable) {
    test::TempDir dir;
    test::WriteFile(dir.File("KanjiStrokes.txt"), "澤\t16\n");
    StrokeAutoFill fill(dir.path(), true);
    const NameFill filled = fill.Fill("澤々が");
    EXPECT_EQ(filled.boxes[0], Box("16", kKanjiNote));
    EXPECT_NE(filled.boxes[1]->note.find("前の文字から求めた画数 16"), std::string::npos);
    EXPECT_NE(filled.boxes[2]->note.find("元のかなから求めた画数 5"), std::string::npos);

    EXPECT_EQ(fill.Fill("山田").boxes,
              (std::array{Box("3"), Box("5"), std::optional<FilledBox>{}}));
    fill.SetBeyondTable(false);
    EXPECT_EQ(fill.Fill("澤").boxes[0], Box("0"));
}

// Switching to Kyu after the data was read for Shin reads it again with the old-form counts;
// under Kyu the data is consulted even with the setting beyond the table off, and a lost
// old-form file is told once while the modern counts stand.
TEST(StrokeAutoFillTest, TheKyuSchoolReadsTheOldFormDataWhenChosen) {
    test::TempDir dir;
    test::WriteFile(dir.File("KanjiStrokes.txt"), "澤\t16\n");
    StrokeAutoFill fill(dir.path(), true);
    EXPECT_EQ(fill.Fill("澤").boxes[0], Box("16", kKanjiNote));

    fill.SetBeyondTable(false);
    fill.SetSchool(CountingSchool::Kyu);
    const NameFill lost = fill.Fill("藤");
    EXPECT_NE(lost.failure.find("KanjiStrokesKyu.txt"), std::string::npos) << lost.failure;
    EXPECT_EQ(lost.boxes[0], Box("18"));
    EXPECT_EQ(fill.Fill("澤").boxes[0], Box("16", kKanjiNote));

    test::WriteFile(dir.File("KanjiStrokesKyu.txt"), "藤\t21\n浜\t?\twhy\n");
    StrokeAutoFill kyu(dir.path(), true);
    EXPECT_EQ(kyu.Fill("澤").boxes[0], Box("16", kKanjiNote));
    kyu.SetSchool(CountingSchool::Kyu);
    const NameFill filled = kyu.Fill("藤浜");
    EXPECT_EQ(filled.failure, "");
    EXPECT_EQ(filled.boxes[0], Box("21"));
    EXPECT_EQ(filled.boxes[1]->text, "10");
    EXPECT_NE(filled.boxes[1]->note.find("新字体の画数 10"), std::string::npos);
    kyu.SetSchool(CountingSchool::Shin);
    EXPECT_EQ(kyu.Fill("藤").boxes[0], Box("18"));
}

}  // namespace
}  // namespace kirobu
