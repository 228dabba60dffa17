// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "divination/KakuLevel.h"

namespace kirobu {

// Appends the section 《内容による判定》 to reportText: the character type and its four readings.
void WriteNaiyou(const KakuTable& table, std::string& reportText);

}  // namespace kirobu
