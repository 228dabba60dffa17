// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "namedb/RecordView.h"

namespace kirobu {
namespace {

// Checks the conversion between stored records and what the window shows, in both directions.
// ShowRecordView turns a record into display text and list selections, RecordFromFields builds a
// record from typed fields, and FieldsFromRecord turns that record back into fields. Codes in a
// record start at 1 and list indexes at 0, so code 2 selects index 1.
TEST(RecordViewTest, MapsRecordFieldsToWindowFields) {
    const struct {
        const char* what;
        NameRecord record;
        RecordView view;
    } cases[] = {
        {"names keep their filling, zero strokes give empty boxes",
         {"山田  ", "太郎  ", {3, 5, 0, 4, 9, 0}, 1, 1, "メモ" + std::string(48, ' ')},
         {"山田  ", "太郎  ", {"3", "5", "", "4", "9", ""}, "メモ", 0, 0}},
        {"second list entries, memo line breaks stay",
         {"佐々木", "一    ", {7, 3, 4, 1, 0, 0}, 2, 2, "  1行目\r\n2行目  "},
         {"佐々木", "一    ", {"7", "3", "4", "1", "", ""}, "1行目\r\n2行目", 1, 1}},
        {"out-of-range values as decimal text, other codes select nothing",
         {"林    ", "前後  ", {8, 258, -2, INT16_MIN, INT16_MAX, 0}, 0, 3, " \t "},
         {"林    ", "前後  ", {"8", "258", "-2", "-32768", "32767", ""}, "\t", {}, {}}},
        {"the blank record beyond the end", {}, {"", "", {"", "", "", "", "", ""}, "", {}, {}}},
        {"negative codes select nothing", {"", "", {0, 0, 0, 0, 0, 0}, -1, -2, ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShowRecordView(c.record), c.view);
    }
}

// The add stores what ShowRecordView would show again: names as typed, stroke boxes read as
// input validation reads them, list selections as codes, memo line breaks as CR LF.
TEST(RecordViewTest, FieldsBecomeTheRecordThatShowsThemAgain) {
    InputFields fields;
    fields.sei = "山田 ";
    fields.mei = "太郎";
    // "8.5" is stored as 8, and both the empty box and "0" are stored as 0.
    fields.strokes = {"3", "5", "", "4", "8.5", "0"};
    fields.sexIndex = 1;
    fields.ageIndex = 0;
    const NameRecord record = RecordFromFields(fields, "1行目\n2行目");
    EXPECT_EQ(record, (NameRecord{"山田 ", "太郎", {3, 5, 0, 4, 8, 0}, 2, 1, "1行目\r\n2行目"}));

    const InputFields shown = FieldsFromRecord(record);
    EXPECT_EQ(shown.sei, fields.sei);
    // The round trip returns the stored number, not the typed text: "8.5" comes back as "8", and
    // "0" as an empty box.
    EXPECT_EQ(shown.strokes, (std::array<std::string, 6>{"3", "5", "", "4", "8", ""}));
    EXPECT_EQ(shown.sexIndex, 1);
    EXPECT_EQ(shown.ageIndex, 0);

    // An index of -1 means nothing is selected. It is stored as code 0, which matches no list
    // entry and therefore shows as -1 again.
    fields.sexIndex = -1;
    fields.ageIndex = -1;
    const NameRecord unset = RecordFromFields(fields, "");
    EXPECT_EQ(unset.性別, 0);
    EXPECT_EQ(unset.年齢, 0);
    EXPECT_EQ(FieldsFromRecord(unset).sexIndex, -1);
}

}  // namespace
}  // namespace kirobu
