// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kirobu {

// The items of the sex and age lists, in list order. A record and the input values store an
// item as its code: 1 for the first item, 2 for the second, 0 for none chosen.
using ListItems = std::array<std::string_view, 2>;
inline constexpr ListItems kSexItems{"男", "女"};
inline constexpr ListItems kAgeItems{"成人", "未成年"};

// The code of a list index (-1 for no selection).
std::int16_t CodeOfIndex(int index);
// The list index a code selects; nullopt for a code other than 1 and 2.
std::optional<int> IndexOfCode(std::int16_t code);
// The list index of an item's text; -1 for a text that is none of the items.
int IndexOfItem(const ListItems& items, std::string_view text);
// The item's text for a code; empty for a code other than 1 and 2.
std::string_view ItemOfCode(const ListItems& items, std::int16_t code);

}  // namespace kirobu
