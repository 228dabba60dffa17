// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "namedb/CsvFormat.h"
#include "namedb/NameFile.h"
#include "platform/FileOps.h"

namespace kirobu {

struct CsvFileResult {
    Status status;
    int count = 0;     // the records written out or read in
    std::string text;  // ExportCsvText: the CSV itself
};

// The whole database as CSV (see CsvFormat.h), read in one pass and handed to write in blocks
// as the records are decoded, so that neither the records nor the whole text are held. Gives the
// number of records. When Name.txt cannot be opened nothing is written; a read that fails part
// way ends the writing after the blocks already handed on.
Expected<int> WriteCsv(const std::string& dir, CsvFlavour flavour,
                       const std::function<void(std::string_view)>& write,
                       FileOps& ops = DefaultFileOps());

// The same as one text.
CsvFileResult ExportCsvText(const std::string& dir, CsvFlavour flavour = CsvFlavour::Utf8,
                            FileOps& ops = DefaultFileOps());

// Writes the CSV to path through the atomic replace: an existing file is either kept or replaced
// whole and keeps its mode, a new one is the user's alone (0600), a symbolic link at path is
// replaced itself.
CsvFileResult ExportCsvFile(const std::string& dir, const std::string& path,
                            CsvFlavour flavour = CsvFlavour::Utf8, FileOps& ops = DefaultFileOps());

// Appends every row of the CSV file at path to Name.txt, all or nothing: every row is checked
// first and one row that cannot be stored refuses the file with messages naming row and column;
// then the records go in with one atomic replace under the writers' lock. A file larger than any
// database's CSV is refused before it is read. Rows stored that the window would not take come
// back as a warning naming them.
CsvFileResult ImportCsvFile(const std::string& dir, const std::string& path,
                            FileOps& ops = DefaultFileOps());

}  // namespace kirobu
