// SPDX-License-Identifier: GPL-3.0-or-later
// kirobu-pdf: the pdf command of kirobu-cli as a program of its own, started by kirobu-cli, so
// that Qt is loaded by this command alone.
#include <iostream>

#include "cli/CliApp.h"
#include "cli/PdfCommand.h"
#include "platform/AppPath.h"

int main(int argc, char** argv) {
    using namespace kirobu;
    const LayoutProbe probe = SystemLayoutProbe();
    const DataPaths paths =
        ResolveDataPaths(ProgramDirOfHelper(GetAppPath(), probe), ProcessDataEnvironment(), probe);
    const CommandEntry commands[] = {kPdfCommand};
    return RunCommands(argc, argv, std::cout, std::cerr, commands, paths);
}
