// SPDX-License-Identifier: GPL-3.0-or-later
// Any command line for kirobu-cli: parsing and every command it reaches must end in an exit code
// of 0, 1 or 2 with something said, never a crash or an exception. Arguments are the input split
// at 0x00 bytes; "/" becomes "_", so every file the commands touch lies in a private working
// directory, which is also the home and data directory.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliApp.h"

namespace {

bool EnterPrivateDirectory() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/kirobu-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) return false;
    setenv("HOME", pattern.c_str(), 1);
    setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    return true;
}

const bool kReady = EnterPrivateDirectory();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!kReady) std::abort();
    std::vector<std::string> args{"kirobu-cli"};
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 16; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c == '/' ? '_' : c;
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    const int code = kirobu::RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    if (code < 0 || code > 2) std::abort();
    if (code != 0 && err.str().empty()) std::abort();
    return 0;
}
