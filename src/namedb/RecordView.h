#pragma once

#include <array>
#include <optional>
#include <string>

#include "namedb/NameRecord.h"

namespace kirobu {

// What the main window's fields receive when a record is shown.
struct RecordView {
    std::string sei;                     // txtSei: the field as stored, filling spaces included
    std::string mei;                     // txtMei
    std::array<std::string, 6> strokes;  // txtS1..txtM3: "" for 0, else the decimal text
    std::string memo;                    // txtMemo: trimmed of spaces at both ends
    std::optional<int> sexIndex;         // cboSex list index; nullopt leaves the combo as it was
    std::optional<int> ageIndex;         // cboAge list index; nullopt leaves the combo as it was

    bool operator==(const RecordView&) const = default;
};

// The field texts and combo indices for a record. Names stay untrimmed (input validation trims
// them); a code other than 1 or 2 selects nothing, so the previous selection stays.
RecordView ShowRecordView(const NameRecord& record);

}  // namespace kirobu
