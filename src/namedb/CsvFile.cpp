#include "namedb/CsvFile.h"

#include "namedb/CsvFormat.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

constexpr std::string_view kCsvFile = "CSV ファイル";
// Far beyond any database's CSV; the exact bound comes with the import's size check.
constexpr std::size_t kMaxCsvBytes = std::size_t{64} << 20;

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

CsvFileResult ExportCsvText(const std::string& dir, FileOps& ops) {
    AllRecordsResult all = ReadAllRecords(dir, ops);
    if (!all.status.ok()) return {std::move(all.status), 0, {}};
    return {Status::Ok(), static_cast<int>(all.records.size()), ExportCsv(all.records)};
}

CsvFileResult ExportCsvFile(const std::string& dir, const std::string& path, FileOps& ops) {
    CsvFileResult result = ExportCsvText(dir, ops);
    if (!result.status.ok()) return result;
    result.status = ReplaceWholeFile(path, result.text, kCsvFile, {}, ops);
    result.text.clear();
    return result;
}

CsvFileResult ImportCsvFile(const std::string& dir, const std::string& path, FileOps& ops) {
    const std::string refused = "\nCSV ファイルは読み込まれていません。";
    const Expected<std::string> file = ReadWholeFile(path, kCsvFile, kMaxCsvBytes, ops);
    if (!file.ok()) return {Status::Fail(file.message() + refused, file.error()), 0, {}};
    const CsvImport imported = ImportCsv(*file);
    if (!imported.ok) {
        return {Status::Fail("CSV ファイルに誤りがあります。\nファイル: " + path + "\n" +
                             JoinLines(imported.errors) + refused),
                0,
                {}};
    }
    if (imported.records.empty()) return {Status::Ok(), 0, {}};
    const AddResult added = AppendRecords(dir, imported.records, ops);
    return {added.status, added.status.ok() ? static_cast<int>(imported.records.size()) : 0, {}};
}

}  // namespace kirobu
