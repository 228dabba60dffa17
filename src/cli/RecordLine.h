// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "namedb/NameRecord.h"

namespace kirobu {

// A text field on one line and safe for a terminal: a line break (CR LF, a lone CR or a lone LF)
// becomes "\n", a tab "\t", the backslash "\\", any other control character "\xHH" (C0 and
// DEL) or "\u00HH" (the C1 controls U+0080..U+009F).
std::string Escaped(std::string_view text);

// One record as list prints it: the number, 姓, 名, the six strokes, sex, age and memo, separated
// by tabs, the texts escaped, ending in a line feed.
void AppendRecordLine(std::string& out, int n, const NameRecord& record);

}  // namespace kirobu
