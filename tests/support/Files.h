// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kirobu::test {

// The bytes of a file; nullopt when it cannot be opened.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file's content with bytes, creating it when absent.
void WriteFile(const std::string& path, const std::string& bytes);

// Whether anything, a dangling symbolic link included, is at path.
bool Exists(const std::string& path);

// The permission bits of path itself (a symbolic link is not followed); ~0U when nothing is
// there, which matches no mode.
unsigned ModeOf(const std::string& path);

// The names in a directory, sorted ("." and ".." left out).
std::vector<std::string> Entries(const std::string& dir);

}  // namespace kirobu::test
