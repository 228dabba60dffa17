#include "namedb/RecordView.h"

#include <cstdint>

#include "divination/ListItems.h"
#include "platform/CrLf.h"

namespace kirobu {
namespace {

std::string StrokeText(std::int16_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

std::int16_t StrokeValue(const std::string& box) {
    return ReadStrokeBox(box).value_or(0);
}

}  // namespace

RecordView ShowRecordView(const NameRecord& record) {
    RecordView view;
    view.sei = record.姓;
    view.mei = record.名;
    view.strokes = {StrokeText(record.S1), StrokeText(record.S2), StrokeText(record.S3),
                    StrokeText(record.M1), StrokeText(record.M2), StrokeText(record.M3)};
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
    fields.sexIndex = view.sexIndex.value_or(-1);
    fields.ageIndex = view.ageIndex.value_or(-1);
    return fields;
}

NameRecord RecordFromFields(const InputFields& fields, std::string_view memo) {
    NameRecord record;
    record.姓 = fields.sei;
    record.名 = fields.mei;
    record.S1 = StrokeValue(fields.strokes[0]);
    record.S2 = StrokeValue(fields.strokes[1]);
    record.S3 = StrokeValue(fields.strokes[2]);
    record.M1 = StrokeValue(fields.strokes[3]);
    record.M2 = StrokeValue(fields.strokes[4]);
    record.M3 = StrokeValue(fields.strokes[5]);
    record.性別 = CodeOfIndex(fields.sexIndex);
    record.年齢 = CodeOfIndex(fields.ageIndex);
    record.備考 = ToCrLfLineEnds(memo);
    return record;
}

}  // namespace kirobu
