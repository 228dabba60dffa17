// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "namedb/NameRecord.h"
#include "platform/Status.h"

namespace kirobu {

// The CSV form of the name database: UTF-8, RFC 4180 quoting, CRLF line ends, a header row
// 番号,姓,名,画数1,…,画数6,性別,年齢,備考, one row per record. Names lose their filling spaces,
// the memo its trailing ones, which an import puts back: the same texts and numbers again, in
// the same bytes but for CP932's duplicate codes (see StoredText.h). Every stored value
// is written as it is: a count outside 0..24 as its number, a sex or age code other than 0, 1
// and 2 as its number. A cell that a spreadsheet would take for a formula (starting with =, +,
// -, @, a tab or a CR after any single quotes) gets one more leading ', which import removes.

// The longest row a record can give, with every field quoted, and the largest CSV of a database.
extern const std::size_t kMaxCsvRowBytes;
extern const std::size_t kMaxCsvBytes;

enum class CsvFlavour {
    Utf8,       // plain UTF-8
    ExcelUtf8,  // UTF-8 with a BOM, so that a Japanese spreadsheet does not take it for CP932
};

// The whole file for these records, numbered from 1.
std::string ExportCsv(const std::vector<NameRecord>& records,
                      CsvFlavour flavour = CsvFlavour::Utf8);
// The same piece by piece: the file's first line (with the BOM of ExcelUtf8), then each row.
void AppendCsvHeader(std::string& csv, CsvFlavour flavour);
void AppendCsvRow(std::string& csv, std::size_t number, const NameRecord& record);
// The same at out, which has room for CsvRowBound(record) bytes; gives the end.
std::size_t CsvRowBound(const NameRecord& record);
char* WriteCsvRow(char* out, std::size_t number, const NameRecord& record);

struct CsvImport {
    std::vector<NameRecord> records;  // every row, in file order
    // Rows stored as they are that the window's input checks would refuse, one sentence each.
    std::vector<std::string> warnings;
};

// Reads a file written by ExportCsv or by a spreadsheet from it: UTF-8 (with or without a BOM)
// or else CP932, as a Japanese spreadsheet saves. The header names the columns in any order;
// 番号 may be missing and is ignored. A row is refused only when it cannot be stored: a name
// over 6 bytes or the memo over 52 bytes in CP932, a character CP932 cannot represent, a count
// that is no whole number of 16 bits, a sex or age that is none of its items, a number or empty.
// One such fault refuses the whole file: the message has one line per fault, naming the row (the
// header is row 1) and the column.
Expected<CsvImport> ImportCsv(std::string_view bytes);

// The fields of one record as the CSV shows them, without the 番号 (used by the export and by
// tests that compare).
std::vector<std::string> CsvFields(const NameRecord& record);

// One field quoted when RFC 4180 needs it (a comma, a double quote, CR or LF inside).
std::string QuoteCsvField(std::string_view field);

}  // namespace kirobu
