// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/CsvFile.h"

#include "namedb/CsvFormat.h"
#include "namedb/StoredText.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

constexpr std::string_view kCsvFile = "CSV ファイル";
constexpr std::size_t kMaxWarnings = 50;

// The rows stored as they are that the window would not take, for the success message.
std::string WarningText(const std::vector<std::string>& warnings) {
    std::string text = "次の行は入力画面では受け付けない内容ですが、そのまま読み込みました。";
    // Each entry stands for one row, so 53 entries give 50 lines and a last line that counts the
    // other 3.
    for (std::size_t i = 0; i < warnings.size() && i < kMaxWarnings; ++i) {
        text += "\n" + warnings[i];
    }
    if (warnings.size() > kMaxWarnings) {
        text += "\nほかに " + std::to_string(warnings.size() - kMaxWarnings) + " 行あります。";
    }
    return text;
}

}  // namespace

// The rows are written into a buffer sized once, so that no row's room is filled before use.
Expected<int> WriteCsv(const std::string& dir, CsvFlavour flavour,
                       const std::function<void(std::string_view)>& write, FileOps& ops) {
    constexpr std::size_t kBlock = 1 << 16;
    std::string header;
    AppendCsvHeader(header, flavour);
    // Rows are added only while used is below kBlock, so the space beyond it takes the row that
    // crosses the mark.
    std::string block(kBlock + header.size() + kMaxCsvRowBytes, '\0');
    std::size_t used = header.copy(block.data(), header.size());
    int count = 0;
    const Status visited = VisitAllRecords(
        dir,
        [&](std::int64_t number, const NameRecord& record) {
            // CsvRowBound reckons with every byte doubled and can exceed kMaxCsvRowBytes. Growing
            // keeps the rows already in the block.
            if (used + CsvRowBound(record) > block.size()) block.resize(used + CsvRowBound(record));
            // data() is read after the resize, which may have moved the buffer.
            used = static_cast<std::size_t>(
                WriteCsvRow(block.data() + used, static_cast<std::size_t>(number), record) -
                block.data());
            // The number of the last record visited is the count; with no records it stays 0.
            count = static_cast<int>(number);
            if (used >= kBlock) {
                write(std::string_view(block.data(), used));
                used = 0;
            }
        },
        ops, DecodeStoredTrimmedRecordInto);
    // Rows still in the buffer are dropped on failure.
    if (!visited.ok()) return visited;
    // Hands on the rest, which for an empty database is the header alone. It may be empty if the
    // last row filled a block.
    write(std::string_view(block.data(), used));
    return count;
}

CsvFileResult ExportCsvText(const std::string& dir, CsvFlavour flavour, FileOps& ops) {
    std::string text;
    const Expected<int> written = WriteCsv(
        dir, flavour, [&text](std::string_view block) { text += block; }, ops);
    // On failure the text gathered so far is not returned.
    if (!written.ok()) return {written.status(), 0, {}};
    return {Status::Ok(), *written, std::move(text)};
}

CsvFileResult ExportCsvFile(const std::string& dir, const std::string& path, CsvFlavour flavour,
                            FileOps& ops) {
    // The whole text is built before path is touched, so a failed read leaves an existing file as
    // it was.
    CsvFileResult result = ExportCsvText(dir, flavour, ops);
    if (!result.status.ok()) return result;
    result.status = ReplaceWholeFile(path, result.text, kCsvFile, {}, ops);
    // Only the status and count go back. The count stays set even when the replace failed, so
    // check the status first.
    result.text.clear();
    return result;
}

CsvFileResult ImportCsvFile(const std::string& dir, const std::string& path, FileOps& ops) {
    // Ends the messages of failures that come before AppendRecords is called.
    const std::string refused = "\nCSV ファイルは読み込まれていません。";
    const Expected<std::string> file = ReadWholeFile(path, kCsvFile, kMaxCsvBytes, ops);
    if (!file.ok()) return {Status::Fail(file.message() + refused, file.error()), 0, {}};
    const Expected<CsvImport> imported = ImportCsv(*file);
    if (!imported.ok()) {
        return {Status::Fail("CSV ファイルに誤りがあります。\nファイル: " + path + "\n" +
                             imported.message() + refused),
                0,
                {}};
    }
    // A file with only a header row succeeds with 0 records, and Name.txt isn't touched.
    if (imported->records.empty()) return {Status::Ok(), 0, {}};
    const AddResult added = AppendRecords(dir, imported->records, ops, EncodeStoredRecord);
    if (!added.status.ok()) return {added.status, 0, {}};
    const auto count = static_cast<int>(imported->records.size());
    if (imported->warnings.empty()) return {added.status, count, {}};
    std::string warning = WarningText(imported->warnings);
    // A successful append can carry a message of its own; it goes first so that the new status
    // doesn't lose it.
    if (!added.status.message().empty()) warning = added.status.message() + "\n" + warning;
    return {Status::Warn(warning), count, {}};
}

}  // namespace kirobu
