// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "namedb/Navigation.h"

namespace kirobu {
namespace {

// Checks the position arithmetic behind moving through numbered records and deleting one, with no
// files involved. Both tests run tables of plain numbers through TargetOf and PositionAfterDelete.
// Positions count from 1, and an empty database still shows position 1. The position given may lie
// past the count, because others can delete records in the meantime.
TEST(NavigationTest, TargetsOfTheFourMoves) {
    const struct {
        const char* what;
        Move move;
        int position;
        int count;
        int target;
        // Empty when the move is accepted. Position 7 of 4 gives target 4 with no refusal, while 5
        // of 5 stays on 5 and is refused.
        std::string_view refusal;
    } cases[] = {
        {"first", Move::First, 3, 5, 1, {}},
        {"last", Move::Last, 1, 5, 5, {}},
        {"previous", Move::Previous, 3, 5, 2, {}},
        {"next", Move::Next, 3, 5, 4, {}},
        {"previous on 1", Move::Previous, 1, 5, 1, kFirstRecordMessage},
        {"next on the last", Move::Next, 5, 5, 5, kLastRecordMessage},
        {"empty: first and last show the blank record 1", Move::Last, 1, 0, 1, {}},
        {"empty: previous", Move::Previous, 1, 0, 1, kFirstRecordMessage},
        {"empty: next", Move::Next, 1, 0, 1, kLastRecordMessage},
        {"full: last", Move::Last, 1, 32767, 32767, {}},
        {"full: next on the last", Move::Next, 32767, 32767, 32767, kLastRecordMessage},
        {"full: next to the last", Move::Next, 32766, 32767, 32767, {}},
        {"others deleted past the position: next goes to the last", Move::Next, 7, 4, 4, {}},
        {"others deleted past the position: previous too", Move::Previous, 7, 4, 4, {}},
        {"others deleted everything", Move::Next, 3, 0, 1, {}},
        {"others added: next reaches their record", Move::Next, 5, 6, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MoveTarget moved = TargetOf(c.move, c.position, c.count);
        EXPECT_EQ(moved.target, c.target);
        EXPECT_EQ(moved.refusal, c.refusal);
    }
}

TEST(NavigationTest, PositionAfterDeleteIsTheRecordBeforeOrTheNewFirst) {
    const struct {
        // The count is the one after the delete: deleting 3 of 5 leaves 4 and shows 2. Position 6
        // with 2 left is capped to 2.
        int position, countAfter, shown;
    } cases[] = {{3, 4, 2}, {1, 2, 1}, {1, 0, 1}, {32767, 32766, 32766}, {6, 2, 2}};
    for (const auto& c : cases) {
        // Adds the deleted record back, so the trace for {3, 4, 2} reads "3 of 5".
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.countAfter + 1);
        EXPECT_EQ(PositionAfterDelete(c.position, c.countAfter), c.shown);
    }
}

}  // namespace
}  // namespace kirobu
