// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "divination/KakuLevel.h"

namespace kirobu {

// Appends the section 《陰陽の判定》 to reportText: the yin-yang arrangement of 本体 and Ａクラス.
void WriteInyo(const KakuTable& table, std::string& reportText);

}  // namespace kirobu
