// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu {

// Appends a section heading such as "　《　画数の判定　》" and the CrLf2 that follows it.
void AppendSectionHeading(std::string& reportText, std::string_view heading);

// Appends a whole section: the heading with its CrLf2, the body, and CrLf2 to close it.
void AppendSection(std::string& reportText, std::string_view heading, std::string_view body);

}  // namespace kirobu
