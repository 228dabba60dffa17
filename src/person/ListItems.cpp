// SPDX-License-Identifier: GPL-3.0-or-later
#include "person/ListItems.h"

namespace kirobu {

// Converts between list indexes, item texts and stored codes, a code being the index plus one so
// that 0 is free for no choice; an index other than 0 and 1 gives 0 as well.
std::int16_t CodeOfIndex(int index) {
    return index == 0 || index == 1 ? static_cast<std::int16_t>(index + 1) : std::int16_t{0};
}

std::optional<int> IndexOfCode(std::int16_t code) {
    if (code == 1 || code == 2) return code - 1;
    return std::nullopt;
}

int IndexOfItem(const ListItems& items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) return static_cast<int>(i);
    }
    return -1;
}

std::string_view ItemOfCode(const ListItems& items, std::int16_t code) {
    const std::optional<int> index = IndexOfCode(code);
    // Testing the optional first keeps a code such as 0 or 3 from ever indexing the array.
    return index ? items[static_cast<std::size_t>(*index)] : std::string_view{};
}

}  // namespace kirobu
