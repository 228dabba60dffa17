// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kirobu {

// The five verdicts of the luck scale, best first; None for values outside 1..55.
enum class Luck { None, Daikichi, Chuukichi, Hankichi, Hankyou, Daikyou };

Luck LuckClass(std::int16_t value);

// The verdict text, "(大吉)" to "(大凶)" with ASCII parentheses; empty for None.
std::string_view LuckVerdict(Luck luck);

// An unlucky number: one whose class is 半凶 or 大凶.
bool KyoNumber(std::int16_t value);

// A grid's number and verdict as the report names it: "13(中吉)", "0" for a value with none.
std::string GridText(std::int16_t value);

// One cell of the grid table: ASCII spaces (four below 10, else three), then GridText.
std::string KakuLabel(std::int16_t value);

}  // namespace kirobu
