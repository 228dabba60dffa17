#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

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

// The files a command works on: every one in dataDir when the option was given, else the
// program's own layout.
DataPaths CommandPaths(const CliContext& context, const std::string* dataDir);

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

// Each subcommand registers itself on the app; its callback sets context.exitCode.
void AddStrokesCommand(CLI::App& app, CliContext& context);
void AddReportCommand(CLI::App& app, CliContext& context);
void AddListCommand(CLI::App& app, CliContext& context);
void AddSuggestCommand(CLI::App& app, CliContext& context);
void AddExportCommand(CLI::App& app, CliContext& context);
void AddImportCommand(CLI::App& app, CliContext& context);
void AddAddCommand(CLI::App& app, CliContext& context);
void AddDeleteCommand(CLI::App& app, CliContext& context);

// The program that draws the PDF, in the helper directory: the one command that needs Qt.
inline constexpr const char* kPdfHelperName = "kirobu-pdf";
// kirobu-cli pdf: hands its arguments to kirobu-pdf.
void AddPdfHelperCommand(CLI::App& app, CliContext& context);

}  // namespace kirobu
