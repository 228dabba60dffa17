// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "divination/KakuLevel.h"

namespace kirobu {

// The parity class of a value: 0 for 0, 1 for odd, 2 for even.
std::int16_t Inyo(std::int16_t value);

// A level's six parity classes read as a base-3 number, S1 the lowest digit (0..728).
std::int16_t InyoCode(const KakuLevel& level);

enum class InyoVerdict { None, Kichi, HankyouHankichi, Kyou };

// The verdict's name: 吉配列, 半凶半吉配列 or 凶配列; empty for None.
std::string_view InyoVerdictName(InyoVerdict verdict);

// The verdict of a code in the lists of level 0 (本体) or level 1 (Ａクラス).
InyoVerdict HontaiInyo(std::int16_t code);
InyoVerdict AClassInyo(std::int16_t code);

}  // namespace kirobu
