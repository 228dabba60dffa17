// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <string>
#include <string_view>

#include "cli/CliCommands.h"
#include "cli/RecordLine.h"
#include "namedb/NameFile.h"
#include "namedb/NameRecord.h"

namespace kirobu {
namespace {

// The whole file is read at once, so a full database takes one open and one read.
int ListRecords(const std::string& dir, CliContext& context) {
    const AllRecordsResult all = ReadAllRecords(dir);
    if (!all.status.ok()) {
        context.err << all.status.message() << '\n';
        return 1;
    }
    std::string lines;
    lines.reserve(all.records.size() * 64);
    for (std::size_t i = 0; i < all.records.size(); ++i) {
        AppendRecordLine(lines, static_cast<int>(i + 1), all.records[i]);
    }
    context.out << lines;
    return 0;
}

}  // namespace

void AddListCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("list", "姓名データベースのデータを一覧表示する");
    auto dir = std::make_shared<DataDirOption>();
    dir->AddTo(*command, "Name.txt", DataFiles::Records);
    command->callback([&context, dir] {
        const DataPaths paths = dir->Paths(context);
        if (!PrepareNameDir(paths, context)) return;
        context.exitCode = ListRecords(paths.userDir, context);
    });
}

}  // namespace kirobu
