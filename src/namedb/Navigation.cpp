// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/Navigation.h"

#include <algorithm>

namespace kirobu {

// Works out which record to show after a move or a deletion, passing each computed position
// through this clamp; max keeps the range valid when count is 0.
std::int16_t ClampPosition(int position, int count) {
    return static_cast<std::int16_t>(std::clamp(position, 1, std::max(count, 1)));
}

MoveTarget TargetOf(Move move, int position, int count) {
    const int last = std::max(count, 1);
    switch (move) {
        case Move::First:
            return {1, {}};
        case Move::Last:
            return {ClampPosition(last, count), {}};
        case Move::Previous:
            if (position <= 1) return {ClampPosition(position, count), kFirstRecordMessage};
            // With position 9 and count 5, min(8, 5) lands on record 5, not on a vanished record
            // 8.
            return {ClampPosition(std::min(position - 1, last), count), {}};
        case Move::Next:
            if (position < count) return {ClampPosition(position + 1, count), {}};
            // Only a window actually on the last record is refused; one past it moves back
            // silently.
            if (position > last) return {ClampPosition(last, count), {}};
            return {ClampPosition(position, count), kLastRecordMessage};
    }
    return {ClampPosition(position, count), {}};
}

std::int16_t PositionAfterDelete(int position, int count) {
    // Deleting record 4 shows 3; deleting record 1 shows its successor, now 1.
    return ClampPosition(position > 1 ? position - 1 : 1, count);
}

}  // namespace kirobu
