// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/Status.h"

namespace kirobu {
namespace {

Expected<std::string> Failed() {
    return Status::Fail("no such record");
}

// Reading the value of a failure stops the program with the failure's message, in every build
// type, through every way of reaching the value.
TEST(StatusDeathTest, TheValueOfAFailureStopsTheProgram) {
    EXPECT_DEATH((void)Failed().value(), "value\\(\\) of a failure: no such record");
    EXPECT_DEATH(
        {
            Expected<std::string> failed = Failed();
            (void)failed->size();
        },
        "no such record");
    EXPECT_DEATH(
        {
            const Expected<std::string> failed = Failed();
            (void)*failed;
        },
        "no such record");
}

}  // namespace
}  // namespace kirobu
