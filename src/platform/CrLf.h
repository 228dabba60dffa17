// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// Line ends of the report and of every file beside the program.
inline constexpr std::string_view CrLf = "\r\n";
inline constexpr std::string_view CrLf2 = "\r\n\r\n";

// The text with every line break (CR LF, a lone CR or a lone LF) written as CR LF.
std::string ToCrLfLineEnds(std::string_view text);

// The text with every line break (CR LF, a lone CR or a lone LF) written as LF, as Qt's text
// widgets hold it.
std::string ToLfLineEnds(std::string_view text);

}  // namespace kirobu
