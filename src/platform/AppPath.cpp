// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppPath.h"

#include <filesystem>
#include <system_error>

namespace kirobu {

// Finds the running executable's directory through Linux's /proc/self/exe link and makes directory
// paths end in a slash, so that a file name can be appended directly.
std::string DirectoryWithSlash(std::string_view executablePath) {
    std::string directory(executablePath);
    const std::size_t slash = directory.find_last_of('/');
    // Cuts at the last slash, then drops any left at the end: "/opt//app" becomes "/opt/", then
    // "/opt", and gets one slash back.
    directory = slash == std::string::npos ? std::string() : directory.substr(0, slash);
    while (!directory.empty() && directory.back() == '/') directory.pop_back();
    return directory + "/";
}

std::string WithTrailingSlash(std::string directory) {
    if (directory.empty()) return "./";
    if (directory.back() != '/') directory += '/';
    return directory;
}

std::string GetAppPath() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // With the error_code overload an unreadable link is reported here instead of thrown, and the
    // current directory is used.
    if (error) return "./";
    return DirectoryWithSlash(exe.string());
}

}  // namespace kirobu
