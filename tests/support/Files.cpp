// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kirobu::test {

// Reads and writes whole files as raw bytes and inspects paths for tests. Binary mode keeps line
// ends as they are, and a file that cannot be opened gives nullopt, unlike an empty one.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes here, so the bytes can be read back as soon as the call returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    // lstat describes a symbolic link itself, not its target. The failure value has bits outside
    // 07777, so it cannot equal a real mode.
    if (::lstat(path.c_str(), &st) != 0) return ~0U;
    return static_cast<unsigned>(st.st_mode) & 07777U;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kirobu::test
