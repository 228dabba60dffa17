#pragma once

#include <string>

#include "divination/CheckInput.h"
#include "divination/KakuLevel.h"

namespace kirobu {

struct ReportResult {
    InputError error = InputError::None;
    InputValues values;  // the validated values (Sei and Mei name the person)
    std::string text;    // ReportText: UTF-8, CRLF line ends; empty on an input error
    KakuTable table{};   // the grid table the report was written from
};

// The whole report for the window's fields, with the readings taken from the nine reading files
// in dataDir (a directory path ending in "/"), read afresh on every call.
ReportResult BuildReport(const InputFields& fields, const std::string& dataDir);

// The title of a report's window and printed pages: 「山田　太郎　さん － 占いの結果」.
std::string ReportTitle(const InputValues& values);

}  // namespace kirobu
