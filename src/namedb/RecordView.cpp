// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/RecordView.h"

#include <cstdint>

#include "person/ListItems.h"
#include "platform/CrLf.h"

namespace kirobu {
namespace {

// Converts between a stored record and the texts and list indices of the window. FieldsFromRecord
// builds on ShowRecordView, while RecordFromFields goes the other way. A stroke count of 0 and an
// empty box stand for each other in both directions.
std::string StrokeText(std::int16_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

std::int16_t StrokeValue(const std::string& box) {
    // A box that yields no value is stored as 0, the same as an empty one.
    return ReadStrokeBox(box).value_or(0);
}

}  // namespace

RecordView ShowRecordView(const NameRecord& record) {
    RecordView view;
    view.sei = record.姓;
    view.mei = record.名;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        view.strokes[slot] = StrokeText(record.strokes[slot]);
    }
    view.memo = std::string(TrimSpaces(record.備考));
    view.sexIndex = IndexOfCode(record.性別);
    view.ageIndex = IndexOfCode(record.年齢);
    return view;
}

InputFields FieldsFromRecord(const NameRecord& record) {
    const RecordView view = ShowRecordView(record);
    InputFields fields;
    fields.sei = view.sei;
    fields.mei = view.mei;
    fields.strokes = view.strokes;
    // InputFields has no "leave as it was" state, so a missing index becomes -1, no selection.
    fields.sexIndex = view.sexIndex.value_or(-1);
    fields.ageIndex = view.ageIndex.value_or(-1);
    return fields;
}

NameRecord RecordFromFields(const InputFields& fields, std::string_view memo) {
    NameRecord record;
    record.姓 = fields.sei;
    record.名 = fields.mei;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        record.strokes[slot] = StrokeValue(fields.strokes[slot]);
    }
    record.性別 = CodeOfIndex(fields.sexIndex);
    record.年齢 = CodeOfIndex(fields.ageIndex);
    // Outer spaces that ShowRecordView trimmed from the memo are not put back here.
    record.備考 = ToCrLfLineEnds(memo);
    return record;
}

}  // namespace kirobu
