#include <algorithm>
#include <memory>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/StrokeLayers.h"
#include "divination/ListItems.h"
#include "namedb/NameFile.h"
#include "namedb/RecordView.h"
#include "platform/AppPath.h"
#include "platform/Cp932.h"
#include "report/BuildReport.h"
#include "strokes/FillStrokes.h"

namespace kirobu {
namespace {

// The report command's options as given. The person comes either from --sei/--mei and the
// optional person options or from --record; the output options apply to both.
struct ReportOptions {
    CLI::Option* recordOption = nullptr;
    CLI::Option* seiOption = nullptr;
    CLI::Option* meiOption = nullptr;
    CLI::Option* strokesOption = nullptr;
    CLI::Option* dataDirOption = nullptr;
    std::string seiText;
    std::string meiText;
    std::string strokes;  // six stroke-box texts separated by commas
    std::string sex;
    std::string age;
    int record = 0;
    std::string dataDir;
    std::string encoding = "utf-8";
    bool tableOnly = false;
};

// The window's fields as the options describe them. Without --strokes the stroke boxes hold what
// the new-entry auto-fill writes when the names are typed into empty boxes.
InputFields FieldsFromOptions(const ReportOptions& options, const StrokeLayers& layers) {
    InputFields fields;
    fields.sei = options.seiText;
    fields.mei = options.meiText;
    if (options.strokesOption->count() > 0) {
        const std::vector<std::string> texts = SplitAtCommas(options.strokes);
        std::copy(texts.begin(), texts.end(), fields.strokes.begin());
    } else {
        const StrokeBoxTexts sei = FillStrokes(fields.sei, {"", "", ""}, layers.BeyondTable());
        const StrokeBoxTexts mei = FillStrokes(fields.mei, {"", "", ""}, layers.BeyondTable());
        std::copy(sei.begin(), sei.end(), fields.strokes.begin());
        std::copy(mei.begin(), mei.end(), fields.strokes.begin() + 3);
    }
    fields.sexIndex = IndexOfItem(kSexItems, options.sex);
    fields.ageIndex = IndexOfItem(kAgeItems, options.age);
    return fields;
}

CLI::Validator SixStrokeTexts() {
    return CLI::Validator(
        [](const std::string& text) {
            if (SplitAtCommas(text).size() == 6) return std::string();
            return std::string("画数欄6つの内容をコンマで区切って指定してください");
        },
        "T1,T2,T3,T4,T5,T6");
}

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
    if (!byRecord && (options.seiOption->count() == 0 || options.meiOption->count() == 0)) {
        throw CLI::RequiredError(
            "姓と名を --sei と --mei で、またはデータ番号を --record で指定してください",
            CLI::ExitCodes::RequiredError);
    }
    const DataPaths paths =
        CommandPaths(context, options.dataDirOption->count() > 0 ? &options.dataDir : nullptr);
    InputFields fields;
    if (byRecord) {
        if (!PrepareNameDir(paths, context)) return;
        const ReadResult read =
            ReadStoredRecord(paths.userDir, static_cast<std::int16_t>(options.record));
        if (!read.status.ok) {
            context.err << read.status.message << '\n';
            context.exitCode = 1;
            return;
        }
        fields = FieldsFromRecord(read.record);
    } else {
        // Typed counts need no lookup, so the kanji data is read only for a fill.
        const bool filled = options.strokesOption->count() == 0;
        const StrokeLayers layers = LoadStrokeLayers(
            options.tableOnly || !filled, {options.seiText, options.meiText}, paths, context);
        if (!layers.ok) return;
        fields = FieldsFromOptions(options, layers);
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
        command->add_option("--record", options->record, "Name.txt のデータ番号の人を占う")
            ->check(CLI::Range(1, static_cast<int>(kMaxRecordCount)));
    options->seiOption = command->add_option("--sei", options->seiText, "姓");
    options->meiOption = command->add_option("--mei", options->meiText, "名");
    options->strokesOption = command
                                 ->add_option("--strokes", options->strokes,
                                              "画数欄6つの内容（姓1,姓2,姓3,名1,名2,名3）")
                                 ->check(SixStrokeTexts());
    auto* sexOption =
        command->add_option("--sex", options->sex, "性別")->check(CLI::IsMember({"男", "女"}));
    auto* ageOption = command->add_option("--age", options->age, "年齢")
                          ->check(CLI::IsMember({"成人", "未成年"}));
    for (CLI::Option* person :
         {options->seiOption, options->meiOption, options->strokesOption, sexOption, ageOption}) {
        options->recordOption->excludes(person);
    }
    options->dataDirOption =
        command->add_option("--data-dir", options->dataDir,
                            "判定文ファイルと Name.txt のあるディレクトリ（既定: "
                            "インストール先とユーザーのデータディレクトリ、"
                            "またはプログラムのディレクトリ）");
    command->add_option("--encoding", options->encoding, "出力の文字コード")
        ->check(CLI::IsMember({"utf-8", "cp932"}));
    AddTableOnlyFlag(*command, options->tableOnly);
    command->callback([&context, options] { RunReport(*options, context); });
}

}  // namespace kirobu
