// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace kirobu::test {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs kirobu-cli in-process with the arguments after the program name.
CliRun RunKirobuCli(const std::vector<std::string>& args);

}  // namespace kirobu::test
