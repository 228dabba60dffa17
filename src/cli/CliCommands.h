#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <string>

namespace kirobu {

// What a subcommand needs from the surrounding program.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    std::string programDir;  // default data directory: the executable's directory
    int exitCode = 0;
};

// Each subcommand registers itself on the app; its callback sets context.exitCode.
void AddStrokesCommand(CLI::App& app, CliContext& context);
void AddReportCommand(CLI::App& app, CliContext& context);
void AddListCommand(CLI::App& app, CliContext& context);

}  // namespace kirobu
