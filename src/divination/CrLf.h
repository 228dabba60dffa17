#pragma once

#include <string_view>

namespace kirobu {

// Line ends of the report and of every file beside the program.
inline constexpr std::string_view CrLf = "\r\n";
inline constexpr std::string_view CrLf2 = "\r\n\r\n";

}  // namespace kirobu
