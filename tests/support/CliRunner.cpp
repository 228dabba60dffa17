// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"

#include <sstream>

#include "cli/CliApp.h"

namespace kirobu::test {

// Builds an argument list with the program name in front, runs RunCli on it with string streams
// for both outputs, and returns the exit code with the captured texts.
CliRun RunKirobuCli(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"kirobu-cli"};
    // These pointers borrow from args, which outlives the call.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

}  // namespace kirobu::test
