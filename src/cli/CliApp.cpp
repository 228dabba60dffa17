// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliApp.h"

#include <algorithm>
#include <memory>

#include "cli/CliCommands.h"
#include "namedb/UserDataDir.h"
#include "platform/AppPath.h"
#include "platform/Utf8.h"
#include "platform/Version.h"

namespace kirobu {

namespace {

std::string DefaultDirs(DataFiles which) {
    switch (which) {
        case DataFiles::Records:
            return "ユーザーのデータフォルダー、またはプログラムのフォルダー";
        case DataFiles::ReadOnly:
            return "インストール先、またはプログラムのフォルダー";
        case DataFiles::Both:
            break;
    }
    return "インストール先とユーザーのデータフォルダー、またはプログラムのフォルダー";
}

}  // namespace

void DataDirOption::AddTo(CLI::App& command, const std::string& files, DataFiles which) {
    // A Latin file name keeps a space before the Japanese that follows it.
    const bool latinEnd = !files.empty() && static_cast<unsigned char>(files.back()) < 0x80;
    option = command.add_option(
        "--data-dir", dir,
        files + (latinEnd ? " " : "") + "のあるフォルダー（既定: " + DefaultDirs(which) + "）");
    CheckValue(option, [](const std::string& value) {
        return value.empty() ? std::string("フォルダーの名前が空です") : std::string();
    });
}

DataPaths DataDirOption::Paths(const CliContext& context) const {
    return option->count() > 0 ? InOneDirectory(dir) : context.paths;
}

CLI::Option* CheckValue(CLI::Option* option, ValueCheck check) {
    const std::string name = option->get_name();
    return option->check(CLI::Validator(
        [name, check](const std::string& value) {
            const std::string reason = check(value);
            if (!reason.empty()) throw OptionValueError(name, reason);
            return std::string();
        },
        ""));
}

bool PrepareNameDir(const DataPaths& paths, CliContext& context) {
    const Status prepared = PrepareUserDataDir(paths);
    if (prepared.ok()) return true;
    context.err << prepared.message() << '\n';
    context.exitCode = 1;
    return false;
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

namespace {

// The columns a terminal gives the text: two for a wide (CJK, kana, full-width) character.
std::size_t DisplayColumns(std::string_view utf8) {
    std::size_t columns = 0;
    for (std::string_view character : SplitCharacters(utf8)) {
        const char32_t c = DecodeCodePoint(character);
        const bool halfWidthKana = c >= 0xFF61 && c <= 0xFF9F;
        columns += c >= 0x2E80 && !halfWidthKana ? 2 : 1;
    }
    return columns;
}

// CLI11 pads the option column by bytes, so a line naming 文字列 or 男|女 pushed its description
// out of line with the others; this one pads by the columns the terminal shows.
class JapaneseFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* option, bool isPositional) const override {
        std::string line = "  " + make_option_name(option, isPositional) + make_option_opts(option);
        const std::string description = make_option_desc(option);
        if (!description.empty()) {
            const std::size_t width = get_column_width();
            const std::size_t columns = DisplayColumns(line);
            line += columns >= width ? "\n" + std::string(width, ' ')
                                     : std::string(width - columns, ' ');
            for (const char c : description) {
                line += c;
                if (c == '\n') line += std::string(width, ' ');
            }
        }
        return line + "\n";
    }
};

// The help texts of CLI11 in Japanese; subcommands inherit the formatter, the help flag and the
// option group, so this is set before they are added.
void UseJapaneseHelp(CLI::App& app) {
    app.formatter(std::make_shared<JapaneseFormatter>());
    const std::pair<const char*, const char*> labels[] = {
        {"Usage", "使い方"},
        {"OPTIONS", "オプション"},
        {"SUBCOMMAND", "サブコマンド"},
        {"SUBCOMMANDS", "サブコマンド"},
        {"REQUIRED", "必須"},
        {"Positionals", "引数"},
        {"TEXT", "文字列"},
        {"INT", "整数"},
        {"UINT", "整数"},
        {"Needs", "必要"},
        {"Excludes", "同時に指定不可"},
        {"Env", "環境変数"},
    };
    for (const auto& [key, text] : labels) app.get_formatter()->label(key, text);
    app.option_defaults()->group("オプション");
    app.set_help_flag("-h,--help", "このヘルプを表示して終了する");
    app.set_version_flag("-v,--version", std::string("kirobu-cli ") + KirobuVersion(),
                         "バージョンを表示して終了する");
}

// The text before the first ": " of a CLI11 message: the option it is about.
// The commands the parse reached: the program itself, then the subcommand named.
std::vector<const CLI::App*> ParsedCommands(const CLI::App& app) {
    std::vector<const CLI::App*> commands{&app};
    for (const CLI::App* command : app.get_subcommands()) commands.push_back(command);
    return commands;
}

// The option a named argument stands for in the parsed commands, or null.
const CLI::Option* OptionNamed(const CLI::App& app, const std::string& argument) {
    const std::string name = argument.substr(0, argument.find('='));
    for (const CLI::App* command : ParsedCommands(app)) {
        for (const CLI::Option* option : command->get_options()) {
            if (!option->get_positional() && option->check_name(name)) return option;
        }
    }
    return nullptr;
}

// CLI11 leaves an option without its value only at the end of the line ("--mei", "--mei=");
// it refuses one given twice when it counts the values.
std::string MismatchMessage(const CLI::App& app, const std::vector<std::string>& arguments) {
    if (!arguments.empty()) {
        const CLI::Option* last = OptionNamed(app, arguments.back());
        const std::string& argument = arguments.back();
        const std::size_t equals = argument.find('=');
        const bool joinedValue = equals != std::string::npos && equals + 1 < argument.size();
        if (last != nullptr && !joinedValue && last->get_items_expected_min() > 0) {
            return "オプション " + last->get_name() + " に値を指定してください";
        }
    }
    for (const CLI::App* command : ParsedCommands(app)) {
        for (const CLI::Option* option : command->get_options()) {
            if (option->get_items_expected_max() == 1 && option->count() > 1) {
                return "オプション " + option->get_name() + " は一度だけ指定できます";
            }
        }
    }
    return "引数の数が正しくありません";
}

std::string MissingMessage(const CLI::App& app) {
    for (const CLI::App* command : ParsedCommands(app)) {
        for (const CLI::Option* option : command->get_options()) {
            if (option->get_required() && option->count() == 0) {
                // An argument is named by what it is for: 「調べる文字列（いくつでも）」 asks
                // for 「調べる文字列」.
                const std::string& description = option->get_description();
                if (!option->nonpositional() && !description.empty()) {
                    return description.substr(0, description.find("（")) + "を指定してください";
                }
                return option->get_name() + " を指定してください";
            }
        }
    }
    return "コマンドラインの指定が正しくありません";
}

// The arguments no command took, in the order given.
std::string ExtraArguments(const CLI::App& app) {
    std::string text;
    for (const std::string& extra : app.remaining(true)) text += (text.empty() ? "" : " ") + extra;
    return text;
}

// CLI11's errors in Japanese, told apart by their type and by the state of the parse.
std::string JapaneseMessage(const CLI::ParseError& error, const CLI::App& app,
                            const std::vector<std::string>& arguments) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        return "解釈できない引数があります: " + ExtraArguments(app);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        return MismatchMessage(app, arguments);
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) return MissingMessage(app);
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        return "オプションの値を解釈できません";
    }
    return "コマンドラインの指定が正しくありません";
}

bool IsNamed(std::string_view name, const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

// The program's subcommands. With a context, only those the command line names, each with its
// options: CLI11 chooses a subcommand only by an argument equal to its name, so no other can run.
// Without one, every subcommand with no options, for the program's own help.
void AddSubcommands(CLI::App& app, std::span<const CommandEntry> commands, CliContext* context) {
    for (const CommandEntry& entry : commands) {
        if (context != nullptr && !IsNamed(entry.name, context->arguments)) continue;
        CLI::App* command = app.add_subcommand(entry.name, entry.summary);
        command->group("サブコマンド");
        if (context != nullptr) entry.addOptions(*command, *context);
        if (command->get_help_ptr() != nullptr) command->get_help_ptr()->group("オプション");
    }
}

void SetUpProgram(CLI::App& app) {
    UseJapaneseHelp(app);
    app.require_subcommand(0, 1);
}

// The help of the command the parse reached; the program's own lists every subcommand.
std::string HelpOf(const CLI::App& app, std::span<const CommandEntry> commands) {
    if (!app.get_subcommands().empty()) return app.help();
    CLI::App program{app.get_description(), app.get_name()};
    SetUpProgram(program);
    AddSubcommands(program, commands, nullptr);
    return program.help();
}

int UsageFailure(const std::string& help, const std::string& message, std::ostream& err) {
    err << message << '\n' << help;
    return 2;
}

int ParseAndRun(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                std::span<const CommandEntry> commands, const DataPaths& paths) {
    CLI::App app{"Kirobu の姓名判断をコマンドラインで行う", "kirobu-cli"};
    SetUpProgram(app);
    CliContext context{out, err, paths, {argv + std::min(argc, 1), argv + argc}};
    AddSubcommands(app, commands, &context);
    const auto help = [&app, commands] { return HelpOf(app, commands); };
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        return UsageFailure(help(), JapaneseMessage(e, app, context.arguments), err);
    } catch (const OptionValueError& e) {
        return UsageFailure(
            help(), "オプション " + e.option() + " の値が正しくありません: " + e.what(), err);
    } catch (const UsageError& e) {
        return UsageFailure(help(), e.what(), err);
    }
    if (app.get_subcommands().empty()) {
        return UsageFailure(help(), "サブコマンドを指定してください", err);
    }
    return context.exitCode;
}

}  // namespace

int RunCommands(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                std::span<const CommandEntry> commands, const DataPaths& paths) {
    const int code = ParseAndRun(argc, argv, out, err, commands, paths);
    // A full disk or a file that refuses writing loses what the command printed: not a success.
    if (!out.flush()) {
        err << "標準出力に書き込めませんでした。\n";
        return code == 0 ? 1 : code;
    }
    return code;
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::span<const CommandEntry> extraCommands) {
    std::vector<CommandEntry> commands{kStrokesCommand, kReportCommand, kListCommand,
                                       kSuggestCommand, kExportCommand, kImportCommand,
                                       kAddCommand,     kDeleteCommand};
    commands.insert(commands.end(), extraCommands.begin(), extraCommands.end());
    return RunCommands(
        argc, argv, out, err, commands,
        ResolveDataPaths(GetAppPath(), ProcessDataEnvironment(), SystemLayoutProbe()));
}

}  // namespace kirobu
