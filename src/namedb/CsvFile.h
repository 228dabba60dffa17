#pragma once

#include <string>

#include "namedb/NameFile.h"
#include "platform/FileOps.h"

namespace kirobu {

struct CsvFileResult {
    Status status;
    int count = 0;     // the records written out or read in
    std::string text;  // ExportCsvText: the CSV itself
};

// The whole database as CSV (see CsvFormat.h), read in one pass.
CsvFileResult ExportCsvText(const std::string& dir, FileOps& ops = DefaultFileOps());

// Writes the CSV to path through a temporary file beside it that is synced and renamed over
// it, so an existing file is either kept or replaced whole.
CsvFileResult ExportCsvFile(const std::string& dir, const std::string& path,
                            FileOps& ops = DefaultFileOps());

// Appends every row of the CSV file at path to Name.txt, all or nothing: every row is checked
// first and one bad row refuses the file with messages naming row and column; then the records
// go in with one atomic replace under the writers' lock.
CsvFileResult ImportCsvFile(const std::string& dir, const std::string& path,
                            FileOps& ops = DefaultFileOps());

}  // namespace kirobu
