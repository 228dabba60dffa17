// SPDX-License-Identifier: GPL-3.0-or-later
// kirobu-cli add and delete: the main window's 追加 and 削除 for scripts, with the same checks,
// the same writers' lock and the same messages.

#include <memory>
#include <string>

#include "cli/CliCommands.h"
#include "cli/PersonOptions.h"
#include "cli/RecordLine.h"
#include "cli/StrokeLayers.h"
#include "namedb/NameFile.h"
#include "namedb/RecordView.h"

namespace kirobu {
namespace {

// The options keep references to these members, so the object must not move or be copied once they
// are added; the callback shares ownership of the one instance.
struct AddOptions {
    PersonOptions person;
    CLI::Option* memoOption = nullptr;
    std::string memo;
    DataDirOption dataDir;
    StrokeCountingOptions counting;
};

struct DeleteOptions {
    CLI::Option* recordOption = nullptr;
    std::string record;
    DataDirOption dataDir;
};

int Fail(CliContext& context, const std::string& message) {
    context.err << message << '\n';
    return 1;
}

// Everything that can refuse the input comes before PrepareNameDir, so a refused person leaves no
// new data directory behind. The same fields are checked and then stored.
int RunAdd(const AddOptions& options, CliContext& context) {
    // Only the presence of the options is tested here; their text is judged by CheckInput below.
    // The exception leaves through the parse to ParseAndRun, which prints the help and returns 2,
    // unlike the 1 of a refused input.
    if (options.person.seiOption->count() == 0 || options.person.meiOption->count() == 0) {
        throw UsageError("追加する人の姓と名を --sei と --mei で指定してください");
    }
    const DataPaths paths = options.dataDir.Paths(context);
    const Expected<StrokeLayers> layers =
        LoadStrokeLayers(options.counting, options.person.TextsToFill(), paths, context);
    if (!layers.ok()) return 1;
    const InputFields fields = options.person.Fields(layers->BeyondTable(), layers->school);
    const CheckResult checked = CheckInput(fields);
    if (checked.error != InputError::None) {
        return Fail(context, std::string(InputErrorMessage(checked.error)) + '\n' + checked.reason);
    }
    if (!PrepareNameDir(paths, context)) return 1;
    const AddResult added = AddRecord(paths.userDir, RecordFromFields(fields, options.memo));
    if (!added.status.ok()) return Fail(context, added.status.message());
    // A warning about a record that was added goes to err, so a script reading out gets just the
    // new number.
    if (!added.status.message().empty()) context.err << added.status.message() << '\n';
    context.out << added.number << '\n';
    return 0;
}

int RunDelete(const DeleteOptions& options, CliContext& context) {
    // The option is not marked required, so its absence is caught here, with a message that says
    // what the number is for.
    if (options.recordOption->count() == 0) {
        throw UsageError("削除するデータの番号を --record で指定してください");
    }
    const DataPaths paths = options.dataDir.Paths(context);
    if (!PrepareNameDir(paths, context)) return 1;
    // This relies on the RecordNumber() check attached in AddDeleteOptions, which runs during the
    // parse before this callback: stoi throws on text that is not a number, and the cast would
    // turn 65537 into 1.
    const auto number = static_cast<std::int16_t>(std::stoi(options.record));
    const DeleteResult deleted = DeleteRecord(paths.userDir, number);
    // A success may carry a warning: deleted, but not yet durable.
    if (!deleted.status.message().empty()) context.err << deleted.status.message() << '\n';
    // The reason has been printed just above, as failures and warnings share that line.
    if (!deleted.status.ok()) return 1;
    std::string line;
    // The line is built from the record DeleteRecord handed back, since the file no longer holds
    // it under this number.
    AppendRecordLine(line, number, DecodeNameRecord(deleted.deleted));
    context.out << line;
    return 0;
}

void AddAddOptions(CLI::App& command, CliContext& context) {
    auto options = std::make_shared<AddOptions>();
    options->person.AddTo(command);
    options->memoOption = command.add_option("--memo", options->memo, "備考");
    options->dataDir.AddTo(command, "Name.txt", DataFiles::Records);
    AddStrokeCountingOptions(command, options->counting);
    command.callback([&context, options] { context.exitCode = RunAdd(*options, context); });
}

void AddDeleteOptions(CLI::App& command, CliContext& context) {
    auto options = std::make_shared<DeleteOptions>();
    // CheckValue returns the option it was given, which lets type_name follow it and show N as the
    // value in the help.
    options->recordOption =
        CheckValue(command.add_option("--record", options->record, "削除するデータの番号 N"),
                   RecordNumber())
            ->type_name("N");
    options->dataDir.AddTo(command, "Name.txt", DataFiles::Records);
    command.callback([&context, options] { context.exitCode = RunDelete(*options, context); });
}

}  // namespace

const CommandEntry kAddCommand{
    "add", "姓名データベースに人を追加し、その番号を表示する（ウィンドウの「追加」と同じ）",
    AddAddOptions};
const CommandEntry kDeleteCommand{
    "delete",
    "姓名データベースのデータを番号で削除し、削除したデータを list と同じ形で表示する"
    "（ウィンドウの「削除」と同じ）",
    AddDeleteOptions};

}  // namespace kirobu
