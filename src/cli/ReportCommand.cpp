#include <memory>
#include <string>

#include "cli/CliCommands.h"
#include "cli/PersonOptions.h"
#include "cli/StrokeLayers.h"
#include "namedb/NameFile.h"
#include "namedb/RecordView.h"
#include "platform/AppPath.h"
#include "platform/Cp932.h"
#include "report/BuildReport.h"

namespace kirobu {
namespace {

// The report command's options as given. The person comes either from the person options or
// from --record; the output options apply to both.
struct ReportOptions {
    PersonOptions person;
    CLI::Option* recordOption = nullptr;
    CLI::Option* dataDirOption = nullptr;
    std::string record;
    std::string dataDir;
    std::string encoding = "utf-8";
    bool tableOnly = false;
};

// Prints the report byte for byte in the chosen encoding; returns the exit code.
int PrintReport(const std::string& text, const std::string& encoding, CliContext& context) {
    if (encoding == "cp932") {
        const Cp932Encoding encoded = EncodeCp932(text);
        if (!encoded.ok) {
            context.err << "文字「" << encoded.badCharacter
                        << "」はCP932（シフトJIS）で表せないため、レポートを出力できません\n";
            return 1;
        }
        context.out.write(encoded.bytes.data(), static_cast<std::streamsize>(encoded.bytes.size()));
    } else {
        context.out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    context.out.flush();
    return 0;
}

void RunReport(const ReportOptions& options, CliContext& context) {
    const bool byRecord = options.recordOption->count() > 0;
    if (byRecord && options.person.AnyGiven()) {
        throw UsageError(
            "--record と、--sei、--mei、--strokes、--sex、--age は同時に指定できません");
    }
    if (!byRecord &&
        (options.person.seiOption->count() == 0 || options.person.meiOption->count() == 0)) {
        throw UsageError(
            "姓と名を --sei と --mei で、またはデータ番号を --record で指定してください");
    }
    const DataPaths paths =
        CommandPaths(context, options.dataDirOption->count() > 0 ? &options.dataDir : nullptr);
    InputFields fields;
    if (byRecord) {
        if (!PrepareNameDir(paths, context)) return;
        const ReadResult read =
            ReadStoredRecord(paths.userDir, static_cast<std::int16_t>(std::stoi(options.record)));
        if (!read.status.ok) {
            context.err << read.status.message << '\n';
            context.exitCode = 1;
            return;
        }
        fields = FieldsFromRecord(read.record);
    } else {
        // Typed counts need no lookup, so the kanji data is read only for a fill.
        const bool filled = options.person.strokesOption->count() == 0;
        const StrokeLayers layers = LoadStrokeLayers(
            options.tableOnly || !filled, {options.person.sei, options.person.mei}, paths, context);
        if (!layers.ok) return;
        fields = options.person.Fields(layers.BeyondTable());
    }
    const ReportResult report = BuildReport(fields, paths.readOnlyDir);
    if (report.error != InputError::None) {
        context.err << InputErrorMessage(report.error) << '\n';
        context.exitCode = 1;
        return;
    }
    context.exitCode = PrintReport(report.text, options.encoding, context);
}

}  // namespace

void AddReportCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("report", "姓名判断のレポートを標準出力に書く");
    auto options = std::make_shared<ReportOptions>();
    options->recordOption =
        command->add_option("--record", options->record, "Name.txt のデータ番号 N の人を占う")
            ->check(RecordNumber())
            ->type_name("N");
    options->person.AddTo(*command);
    options->dataDirOption =
        command->add_option("--data-dir", options->dataDir,
                            "判定文ファイルと Name.txt のあるディレクトリ（既定: "
                            "インストール先とユーザーのデータディレクトリ、"
                            "またはプログラムのディレクトリ）");
    command->add_option("--encoding", options->encoding, "出力の文字コード")
        ->check(OneOfTexts({"utf-8", "cp932"}))
        ->type_name("utf-8|cp932");
    AddTableOnlyFlag(*command, options->tableOnly);
    command->callback([&context, options] { RunReport(*options, context); });
}

}  // namespace kirobu
