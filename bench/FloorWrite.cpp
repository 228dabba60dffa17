// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line run: a C++ program that only writes a buffer of the given size to
// standard output, as kirobu-cli report writes its report.
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string buffer(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 0, 'x');
    std::cout << buffer;
    return 0;
}
