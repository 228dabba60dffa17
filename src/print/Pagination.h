// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace kirobu {

enum class LineKind { Text, Empty, Heading };

// Splits printed lines into pages of the given capacities in lines (firstCapacity for the first
// page, capacity for every later one). A page after the first does not start with empty lines,
// which are dropped, and a heading goes on to the next page unless the two lines after it fit
// beside it. Gives each page's line indexes in order.
std::vector<std::vector<std::size_t>> Paginate(const std::vector<LineKind>& lines,
                                               int firstCapacity, int capacity);

}  // namespace kirobu
