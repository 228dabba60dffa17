#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// The directory of the running executable, with exactly one trailing "/".
std::string GetAppPath();

// The directory part of an executable's absolute path, with exactly one trailing "/":
// "/opt/kirobu/kirobu" gives "/opt/kirobu/", "/kirobu" gives "/".
std::string DirectoryWithSlash(std::string_view executablePath);

}  // namespace kirobu
