// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/CliApp.h"
#include "platform/DataPaths.h"

namespace kirobu {

// What a subcommand needs from the surrounding program.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    DataPaths paths;  // where the reading files and Name.txt are without --data-dir
    std::vector<std::string> arguments;  // the command line after the program's name
    int exitCode = 0;
};

// Which of the program's files a command reads or writes, for the default --data-dir names.
enum class DataFiles { Records, ReadOnly, Both };

// --data-dir: every file the command works on in that one directory; without the option, the
// program's own layout. An empty value is refused, so an unset variable in a script reaches
// neither the current directory nor the user's real database.
struct DataDirOption {
    CLI::Option* option = nullptr;
    std::string dir;

    // files names what the directory holds for this command: 「Name.txt」, 「漢字の画数ファイル」.
    void AddTo(CLI::App& command, const std::string& files, DataFiles which);
    DataPaths Paths(const CliContext& context) const;
};

// Creates the user's data directory before Name.txt is opened in it; on failure prints the
// reason, sets exit code 1 and returns false.
bool PrepareNameDir(const DataPaths& paths, CliContext& context);

// "a,b,,c" -> {"a", "b", "", "c"}; an empty text is one empty part.
std::vector<std::string> SplitAtCommas(const std::string& text);

// A usage error found by a subcommand itself: exit code 2, the Japanese message and the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value one of this program's checks refused: exit code 2, with the option's name and the
// check's Japanese reason.
class OptionValueError : public std::runtime_error {
public:
    OptionValueError(std::string option, const std::string& reason)
        : std::runtime_error(reason), option_(std::move(option)) {}
    const std::string& option() const { return option_; }

private:
    std::string option_;
};

// A check of an option's text: the Japanese reason it is refused, or empty when it is fine.
using ValueCheck = std::function<std::string(const std::string& value)>;

// Runs check on each value of the option while the command line is parsed; a refusal ends the
// parse with an OptionValueError naming the option.
CLI::Option* CheckValue(CLI::Option* option, ValueCheck check);

// kirobu-cli's subcommands; each one's callback sets context.exitCode.
extern const CommandEntry kStrokesCommand;
extern const CommandEntry kReportCommand;
extern const CommandEntry kListCommand;
extern const CommandEntry kSuggestCommand;
extern const CommandEntry kExportCommand;
extern const CommandEntry kImportCommand;
extern const CommandEntry kAddCommand;
extern const CommandEntry kDeleteCommand;

// The program that draws the PDF, in the helper directory: the one command that needs Qt.
inline constexpr const char* kPdfHelperName = "kirobu-pdf";
// The pdf command's summary, the same in kirobu-cli and in kirobu-pdf.
inline constexpr const char* kPdfSummary = "占いの結果を図とともに PDF ファイル（A4）に書く";
// kirobu-cli pdf: hands its arguments to kirobu-pdf.
extern const CommandEntry kPdfHelperCommand;

}  // namespace kirobu
