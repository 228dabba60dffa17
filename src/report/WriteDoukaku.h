// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "divination/KakuLevel.h"

namespace kirobu {

// Appends the section 《同格、同数現象の判定》 to reportText: the matching pairs of every level.
void WriteDoukaku(const KakuTable& table, std::string& reportText);

}  // namespace kirobu
