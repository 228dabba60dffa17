#include <iostream>

#include "cli/CliApp.h"

#ifdef KIROBU_CLI_PDF
#include "cli/PdfCommand.h"
constexpr kirobu::AddCommand kExtraCommands[] = {kirobu::AddPdfCommand};
#else
constexpr std::span<const kirobu::AddCommand> kExtraCommands;
#endif

int main(int argc, char** argv) {
    return kirobu::RunCli(argc, argv, std::cout, std::cerr, kExtraCommands);
}
