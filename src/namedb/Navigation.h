// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace kirobu {

// Where the database commands take the window. Positions are 1-based; an empty database shows
// the blank record 1. The count is the one Name.txt has now, so it may have changed since the
// window showed its record: a position past the end comes back into the database.
enum class Move { First, Previous, Next, Last };

inline constexpr std::string_view kFirstRecordMessage = "これが最初のデータです。";
inline constexpr std::string_view kLastRecordMessage = "これが最後のデータです。";

struct MoveTarget {
    std::int16_t target = 1;
    std::string_view refusal;  // non-empty: show it, nothing changes
};

// First gives 1 and last the last record (1 for an empty database). Previous on record 1 and
// next on the last record are refused; from a position past the end, both go to the last one.
MoveTarget TargetOf(Move move, int position, int count);

// The record shown after the record at position was deleted, count records being left: the one
// before it, or the new record 1.
std::int16_t PositionAfterDelete(int position, int count);

// The position within 1..count (1 for an empty database).
std::int16_t ClampPosition(int position, int count);

}  // namespace kirobu
