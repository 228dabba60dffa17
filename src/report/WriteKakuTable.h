// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "divination/KakuLevel.h"

namespace kirobu {

// Appends the section 《画数の判定》 to reportText: the luck of every grid at every level.
void WriteKakuTable(const KakuTable& table, std::string& reportText);

}  // namespace kirobu
