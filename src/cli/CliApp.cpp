#include "cli/CliApp.h"

#include <algorithm>
#include <memory>

#include "cli/CliCommands.h"
#include "namedb/UserDataDir.h"
#include "platform/AppPath.h"
#include "platform/Utf8.h"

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
}

// The text before the first ": " of a CLI11 message: the option it is about.
std::string Subject(const std::string& message) {
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos ? std::string() : message.substr(0, colon);
}

std::string AfterSubject(const std::string& message) {
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// CLI11's English messages, in Japanese. The validators of this program already give Japanese
// reasons, which keep the option's name in front.
std::string JapaneseMessage(const CLI::ParseError& error) {
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        return "オプション " + Subject(message) +
               " の値が正しくありません: " + AfterSubject(message);
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        return "解釈できない引数があります: " + AfterSubject(message);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        if (message.find("missing") != std::string::npos) {
            return "オプション " + Subject(message) + " に値を指定してください";
        }
        if (message.find("At Most") != std::string::npos) {
            return "オプション " + Subject(message) + " は一度だけ指定できます";
        }
        return "引数の数が正しくありません";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        const std::size_t is = message.find(" is required");
        if (is != std::string::npos) return message.substr(0, is) + " を指定してください";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        return "オプションの値を解釈できません";
    }
    return "コマンドラインの指定が正しくありません";
}

int UsageFailure(const CLI::App& app, const std::string& message, std::ostream& err) {
    err << message << '\n' << app.help();
    return 2;
}

}  // namespace

int RunCommands(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                std::span<const AddCommand> commands, const DataPaths& paths) {
    CLI::App app{"Kirobu の姓名判断をコマンドラインで行う", "kirobu-cli"};
    UseJapaneseHelp(app);
    app.require_subcommand(0, 1);
    CliContext context{out, err, paths, {argv + std::min(argc, 1), argv + argc}};
    for (const AddCommand add : commands) add(app, context);
    for (CLI::App* command : app.get_subcommands({})) {
        command->group("サブコマンド");
        if (command->get_help_ptr() != nullptr) command->get_help_ptr()->group("オプション");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return UsageFailure(app, JapaneseMessage(e), err);
    } catch (const UsageError& e) {
        return UsageFailure(app, e.what(), err);
    }
    if (app.get_subcommands().empty()) {
        return UsageFailure(app, "サブコマンドを指定してください", err);
    }
    return context.exitCode;
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::span<const AddCommand> extraCommands) {
    std::vector<AddCommand> commands{AddStrokesCommand, AddReportCommand, AddListCommand,
                                     AddSuggestCommand, AddExportCommand, AddImportCommand,
                                     AddAddCommand,     AddDeleteCommand};
    commands.insert(commands.end(), extraCommands.begin(), extraCommands.end());
    return RunCommands(
        argc, argv, out, err, commands,
        ResolveDataPaths(GetAppPath(), ProcessDataEnvironment(), SystemLayoutProbe()));
}

}  // namespace kirobu
