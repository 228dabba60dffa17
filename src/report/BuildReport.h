// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "divination/CheckInput.h"
#include "divination/KakuLevel.h"
#include "strokes/CountingSchool.h"

namespace kirobu {

struct ReportResult {
    InputError error = InputError::None;
    InputValues values;  // the validated values (Sei and Mei name the person)
    std::string text;    // ReportText: UTF-8, CRLF line ends; empty on an input error
    KakuTable table{};   // the grid table the report was written from
    std::string reason;  // an input error's reason (CheckResult::reason)
};

// The line after the name header of a report whose counts follow the 旧字体 school.
inline constexpr std::string_view kKyuCountingNote = "（画数は旧字体・康熙字典の数え方によります）";

// The whole report for the window's fields, with the readings taken from the nine reading files
// in dataDir (a directory path ending in "/"), read afresh on every call. Under the Kyu school
// the name header is followed by kKyuCountingNote; under Shin the report is as it always was.
ReportResult BuildReport(const InputFields& fields, const std::string& dataDir,
                         CountingSchool school = CountingSchool::Shin);

// The title of a report's window and printed pages: 「山田　太郎　さん － 占いの結果」.
std::string ReportTitle(const InputValues& values);

}  // namespace kirobu
