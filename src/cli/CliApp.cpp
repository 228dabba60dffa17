#include "cli/CliApp.h"

#include "cli/CliCommands.h"
#include "platform/AppPath.h"

namespace kirobu {

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Kirobu の姓名判断をコマンドラインで行う", "kirobu-cli"};
    app.require_subcommand(1);
    CliContext context{out, err, GetAppPath()};
    AddStrokesCommand(app, context);
    AddReportCommand(app, context);
    AddListCommand(app, context);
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
