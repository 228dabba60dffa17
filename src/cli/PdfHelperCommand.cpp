// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <vector>

#include "cli/CliCommands.h"
#include "platform/ErrnoText.h"

namespace kirobu {
namespace {

// Replaces this process by kirobu-pdf with the same command line, so that only the PDF command
// pays for loading Qt. The helper speaks for itself: its output, messages and exit code are the
// command's. Returns only when it could not be started.
void RunPdfHelper(CliContext& context) {
    const std::string program = context.paths.helperDir + kPdfHelperName;
    std::vector<std::string> words{kPdfHelperName};
    words.insert(words.end(), context.arguments.begin(), context.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    context.out.flush();
    context.err.flush();
    std::cout.flush();
    execv(program.c_str(), argv.data());
    context.err << FileFailure("PDF を書くプログラムを起動できませんでした。", program, errno)
                << '\n';
    context.exitCode = 1;
}

void AddPdfHelperOptions(CLI::App& command, CliContext& context) {
    // Every argument after "pdf", --help included, is the helper's to read.
    command.prefix_command();
    command.set_help_flag();
    command.callback([&context] { RunPdfHelper(context); });
}

}  // namespace

const CommandEntry kPdfHelperCommand{"pdf", kPdfSummary, AddPdfHelperOptions};

}  // namespace kirobu
