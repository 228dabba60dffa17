// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>

#include "platform/DataPaths.h"

namespace CLI {
class App;
}

namespace kirobu {

struct CliContext;

// One subcommand: its name and summary, which the program's help lists, and the function that
// gives it its options and callback. A run builds only the subcommands its command line names.
struct CommandEntry {
    const char* name;
    const char* summary;
    void (*addOptions)(CLI::App& command, CliContext& context);
};

// kirobu-cli as a function, so tests can run it in-process. Returns the process exit code:
// 0 success, 1 a refused input or failed file operation (out among them: what could not be
// written to it is a failure), 2 a usage error. extraCommands are the subcommands of libraries
// that not every build has.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::span<const CommandEntry> extraCommands = {});

// A command line of the given subcommands alone, with the files where paths says: kirobu-cli's
// own parsing, help and messages for a program that carries some of its commands.
int RunCommands(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                std::span<const CommandEntry> commands, const DataPaths& paths);

}  // namespace kirobu
