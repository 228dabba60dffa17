#include <iostream>

#include "cli/CliApp.h"

int main(int argc, char** argv) {
    return kirobu::RunCli(argc, argv, std::cout, std::cerr);
}
