// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/CliApp.h"
#include "cli/CliCommands.h"

// Hands the arguments, both output streams and a one-entry helper table to RunCli, returning its
// exit code.
int main(int argc, char** argv) {
    const kirobu::CommandEntry helperCommands[] = {kirobu::kPdfHelperCommand};
    return kirobu::RunCli(argc, argv, std::cout, std::cerr, helperCommands);
}
