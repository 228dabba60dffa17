// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "namedb/NameRecord.h"
#include "person/InputFields.h"

namespace kirobu {

// What the main window's fields receive when a record is shown.
struct RecordView {
    std::string sei;  // txtSei: the field as stored, filling spaces included
    std::string mei;  // txtMei
    std::array<std::string, kSlotCount> strokes;  // txtS1..txtM3: "" for 0, else the number
    std::string memo;                             // txtMemo: trimmed of spaces at both ends
    std::optional<int> sexIndex;  // cboSex list index; nullopt leaves the combo as it was
    std::optional<int> ageIndex;  // cboAge list index; nullopt leaves the combo as it was

    bool operator==(const RecordView&) const = default;
};

// The field texts and combo indices for a record. Names stay untrimmed (input validation trims
// them); a code other than 1 or 2 selects nothing, so the previous selection stays.
RecordView ShowRecordView(const NameRecord& record);

// The fields of a freshly opened window after it has shown the record: a combo the record does
// not set keeps its initial state, no selection.
InputFields FieldsFromRecord(const NameRecord& record);

// The record an add stores from the window's fields, the inverse of ShowRecordView: the names
// as typed (not trimmed), each stroke box read as CheckInput reads it (empty gives 0), the list
// selections as their codes and the memo with CR LF line breaks (the memo box holds LF). The fields
// are the ones CheckInput has accepted.
NameRecord RecordFromFields(const InputFields& fields, std::string_view memo);

}  // namespace kirobu
