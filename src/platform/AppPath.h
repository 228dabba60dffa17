// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// The directory of the running executable, with exactly one trailing "/".
std::string GetAppPath();

// The directory part of an executable's absolute path, with exactly one trailing "/":
// "/opt/kirobu/kirobu" gives "/opt/kirobu/", "/kirobu" gives "/".
std::string DirectoryWithSlash(std::string_view executablePath);

// A directory path ready for a file name to be joined to it: "/" added unless it ends in one,
// and "" read as the current directory "./".
std::string WithTrailingSlash(std::string directory);

}  // namespace kirobu
