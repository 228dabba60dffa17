#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "namedb/NameRecord.h"

namespace kirobu {

// The CSV form of the name database: UTF-8, RFC 4180 quoting, CRLF line ends, a header row
// 番号,姓,名,画数1,…,画数6,性別,年齢,備考, one row per record. Names lose their filling spaces,
// the memo its trailing ones, so that an import writes the same bytes back.

// The whole file for these records, numbered from 1.
std::string ExportCsv(const std::vector<NameRecord>& records);

struct CsvImport {
    bool ok = false;
    std::vector<NameRecord> records;  // every row, in file order, when ok
    std::vector<std::string> errors;  // when refused: one Japanese sentence per fault
};

// Reads a file written by ExportCsv (or by a spreadsheet from it). The header names the columns
// in any order; 番号 may be missing and is ignored. Every row is checked as an add checks a
// person: both names 1..kNamePartBytes bytes in CP932, the memo at most kMemoBytes bytes, counts
// 0..kMaxStrokes (empty is 0), 性別 男/女/empty, 年齢 成人/未成年/empty. One fault anywhere
// refuses the whole file; the errors name the row (the header is row 1) and the column.
CsvImport ImportCsv(std::string_view utf8);

// The fields of one record as the CSV shows them, without the 番号 (used by the export and by
// tests that compare).
std::vector<std::string> CsvFields(const NameRecord& record);

// One field quoted when RFC 4180 needs it (a comma, a double quote, CR or LF inside).
std::string QuoteCsvField(std::string_view field);

}  // namespace kirobu
