// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <string>
#include <string_view>

#include "cli/CliCommands.h"
#include "namedb/CsvFile.h"

namespace kirobu {
namespace {

// To standard output the CSV goes out block by block as the records are read.
int Export(const std::string& dir, const std::string& output, CsvFlavour flavour,
           CliContext& context) {
    // Both branches reduce to one status, so a failure is reported alike for either destination.
    // When a read fails partway through standard output, the blocks already sent stay there, and
    // only exit code 1 and the message show that the CSV is incomplete.
    const Status status =
        output.empty()
            ? WriteCsv(dir, flavour, [&context](std::string_view block) { context.out << block; })
                  .status()
            : ExportCsvFile(dir, output, flavour).status;
    if (!status.ok()) {
        context.err << status.message() << '\n';
        return 1;
    }
    return 0;
}

int Import(const std::string& dir, const std::string& input, CliContext& context) {
    const CsvFileResult result = ImportCsvFile(dir, input);
    if (!result.status.ok()) {
        context.err << result.status.message() << '\n';
        return 1;
    }
    // A successful import may still carry a message. It goes to err, so out holds nothing but the
    // count line.
    if (!result.status.message().empty()) context.err << result.status.message() << '\n';
    context.out << result.count << " 件のデータを読み込みました。\n";
    return 0;
}

void AddExportOptions(CLI::App& command, CliContext& context) {
    auto dir = std::make_shared<DataDirOption>();
    // CLI11 writes into this string during the parse, after this function has returned. The
    // callback's copy of the pointer keeps it alive until then.
    auto output = std::make_shared<std::string>();
    command.add_option("--output,-o", *output, "書き出す CSV ファイル（既定: 標準出力）");
    dir->AddTo(command, "Name.txt", DataFiles::Records);
    auto excel = std::make_shared<bool>(false);
    command.add_flag("--excel", *excel, "Excel 向け（BOM 付き UTF-8）で書き出す");
    command.callback([&context, dir, output, excel] {
        // Paths depends on whether --data-dir was counted, which is known only once the parse has
        // run, so it is asked for here and not while the options are added.
        const DataPaths paths = dir->Paths(context);
        // As list does: a new user's data directory is made, so an empty database exports.
        if (!PrepareNameDir(paths, context)) return;
        context.exitCode = Export(paths.userDir, *output,
                                  *excel ? CsvFlavour::ExcelUtf8 : CsvFlavour::Utf8, context);
    });
}

void AddImportOptions(CLI::App& command, CliContext& context) {
    auto dir = std::make_shared<DataDirOption>();
    auto input = std::make_shared<std::string>();
    // Being required and positional, a missing file is reported by its description, as 「読み込む CSV
    // ファイルを指定してください」; rewording the description changes that message too.
    command.add_option("ファイル", *input, "読み込む CSV ファイル")->required()->type_name("");
    dir->AddTo(command, "Name.txt", DataFiles::Records);
    command.callback([&context, dir, input] {
        const DataPaths paths = dir->Paths(context);
        // PrepareNameDir has already printed the reason and set exit code 1, so returning is
        // enough.
        if (!PrepareNameDir(paths, context)) return;
        context.exitCode = Import(paths.userDir, *input, context);
    });
}

}  // namespace

const CommandEntry kExportCommand{
    "export", "姓名データベースを CSV（UTF-8、見出し付き、CRLF）で書き出す", AddExportOptions};
const CommandEntry kImportCommand{
    "import",
    "CSV "
    "ファイルのすべての行を姓名データベースに追加する（一行でも誤りがあれば何も追加しない）",
    AddImportOptions};

}  // namespace kirobu
