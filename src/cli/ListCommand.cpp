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

// The whole file is read at once, so a full database takes one open and one read; the lines go
// out in blocks, so that neither the records nor the listing are held whole.
int ListRecords(const std::string& dir, CliContext& context) {
    constexpr std::size_t kBlock = 1 << 16;
    std::string lines;
    lines.reserve(kBlock + 1024);
    const Status listed = VisitAllRecords(
        dir,
        [&](std::int64_t n, const NameRecord& record) {
            AppendRecordLine(lines, static_cast<int>(n), record);
            if (lines.size() >= kBlock) {
                context.out << lines;
                lines.clear();
            }
        },
        DefaultFileOps(), DecodeTrimmedRecordInto);
    if (!listed.ok()) {
        context.err << listed.message() << '\n';
        return 1;
    }
    context.out << lines;
    return 0;
}

void AddListOptions(CLI::App& command, CliContext& context) {
    auto dir = std::make_shared<DataDirOption>();
    dir->AddTo(command, "Name.txt", DataFiles::Records);
    command.callback([&context, dir] {
        const DataPaths paths = dir->Paths(context);
        if (!PrepareNameDir(paths, context)) return;
        context.exitCode = ListRecords(paths.userDir, context);
    });
}

}  // namespace

const CommandEntry kListCommand{"list", "姓名データベースのデータを一覧表示する", AddListOptions};

}  // namespace kirobu
