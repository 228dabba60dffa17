#include "namedb/RecordView.h"

#include <cstdint>

namespace kirobu {
namespace {

std::string StrokeText(std::int16_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

std::optional<int> ListIndex(std::int16_t code) {
    if (code == 1) return 0;
    if (code == 2) return 1;
    return std::nullopt;
}

}  // namespace

RecordView ShowRecordView(const NameRecord& record) {
    RecordView view;
    view.sei = record.姓;
    view.mei = record.名;
    view.strokes = {StrokeText(record.S1), StrokeText(record.S2), StrokeText(record.S3),
                    StrokeText(record.M1), StrokeText(record.M2), StrokeText(record.M3)};
    view.memo = std::string(TrimSpaces(record.備考));
    view.sexIndex = ListIndex(record.性別);
    view.ageIndex = ListIndex(record.年齢);
    return view;
}

}  // namespace kirobu
