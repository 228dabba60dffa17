#include "cli/CliApp.h"

#include "cli/CliCommands.h"
#include "namedb/UserDataDir.h"
#include "platform/AppPath.h"

namespace kirobu {

DataPaths CommandPaths(const CliContext& context, const std::string* dataDir) {
    return dataDir != nullptr ? InOneDirectory(*dataDir) : context.paths;
}

bool PrepareNameDir(const DataPaths& paths, CliContext& context) {
    const DbStatus prepared = PrepareUserDataDir(paths);
    if (prepared.ok) return true;
    context.err << prepared.message << '\n';
    context.exitCode = 1;
    return false;
}

void AddTableOnlyFlag(CLI::App& command, bool& tableOnly) {
    command.add_flag("--table-only", tableOnly,
                     "画数を表だけから求める（表にない文字は 0、補わない）");
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Kirobu の姓名判断をコマンドラインで行う", "kirobu-cli"};
    app.require_subcommand(1);
    CliContext context{
        out, err, ResolveDataPaths(GetAppPath(), ProcessDataEnvironment(), SystemLayoutProbe())};
    AddStrokesCommand(app, context);
    AddReportCommand(app, context);
    AddListCommand(app, context);
    AddSuggestCommand(app, context);
    AddExportCommand(app, context);
    AddImportCommand(app, context);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << e.what() << '\n' << app.help();
        return 2;
    }
    return context.exitCode;
}

}  // namespace kirobu
