#include <memory>
#include <string>
#include <string_view>

#include "cli/CliCommands.h"
#include "cli/RecordLine.h"
#include "namedb/NameFile.h"
#include "namedb/NameRecord.h"

namespace kirobu {
namespace {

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
