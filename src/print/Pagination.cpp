// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Pagination.h"

namespace kirobu {

// Walks the lines once, in order, filling the last page and counting down the room left on it.
std::vector<std::vector<std::size_t>> Paginate(const std::vector<LineKind>& lines,
                                               int firstCapacity, int capacity) {
    std::vector<std::vector<std::size_t>> pages(1);
    int room = firstCapacity;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool empty = lines[i] == LineKind::Empty;
        if (pages.back().empty() && empty && pages.size() > 1) continue;
        // With room for two more lines a heading moves on while text stays; an empty page takes
        // either, however small its capacity.
        const int needed = lines[i] == LineKind::Heading ? 3 : 1;
        if (!pages.back().empty() && room < needed) {
            pages.emplace_back();
            room = capacity;
            if (empty) continue;
        }
        pages.back().push_back(i);
        --room;
    }
    return pages;
}

}  // namespace kirobu
