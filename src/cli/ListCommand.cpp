#include <memory>
#include <string>
#include <string_view>

#include "cli/CliCommands.h"
#include "divination/ListItems.h"
#include "namedb/NameFile.h"
#include "namedb/NameRecord.h"

namespace kirobu {
namespace {

// The memo on one line: every line break (CR LF, a lone CR or a lone LF) becomes "\n" and a tab
// "\t", so that each record stays one tab-separated line.
std::string OneLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out;
}

void WriteRecordLine(std::ostream& out, int n, const NameRecord& r) {
    out << n << '\t' << TrimTrailingSpaces(r.姓) << '\t' << TrimTrailingSpaces(r.名) << '\t' << r.S1
        << ',' << r.S2 << ',' << r.S3 << ',' << r.M1 << ',' << r.M2 << ',' << r.M3 << '\t'
        << ItemOfCode(kSexItems, r.性別) << '\t' << ItemOfCode(kAgeItems, r.年齢) << '\t'
        << OneLine(TrimSpaces(r.備考)) << '\n';
}

int ListRecords(const std::string& dir, CliContext& context) {
    const CountResult counted = CountRecords(dir);
    if (!counted.status.ok) {
        context.err << counted.status.message << '\n';
        return 1;
    }
    for (int n = 1; n <= counted.count; ++n) {
        const ReadResult read = ReadRecord(dir, static_cast<std::int16_t>(n));
        if (!read.status.ok) {
            context.err << read.status.message << '\n';
            return 1;
        }
        WriteRecordLine(context.out, n, read.record);
    }
    return 0;
}

}  // namespace

void AddListCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("list", "姓名データベースのデータを一覧表示する");
    auto dir = std::make_shared<std::string>();
    command->add_option(
        "--data-dir", *dir,
        "Name.txt のあるディレクトリ（既定: ユーザーのデータディレクトリ、またはプログラムの"
        "ディレクトリ）");
    command->callback([&context, dir] {
        const DataPaths paths = CommandPaths(context, dir->empty() ? nullptr : dir.get());
        if (!PrepareNameDir(paths, context)) return;
        context.exitCode = ListRecords(paths.userDir, context);
    });
}

}  // namespace kirobu
