// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/AppPath.h"

namespace kirobu {
namespace {

// Checks how a directory is cut from a program's path and how a missing trailing slash is added.
// Callers can then append a file name directly to either result.
TEST(AppPath, EndsInExactlyOneSlash) {
    EXPECT_EQ(DirectoryWithSlash("/kirobu"), "/");
    EXPECT_EQ(DirectoryWithSlash("/opt/kirobu/kirobu"), "/opt/kirobu/");
    // Only the end is tidied: the doubled slash before the file name shrinks to one, the earlier
    // one stays.
    EXPECT_EQ(DirectoryWithSlash("/opt//kirobu//kirobu"), "/opt//kirobu/");
    EXPECT_EQ(DirectoryWithSlash("/my programs/kirobu"), "/my programs/");
    const std::string running = GetAppPath();
    EXPECT_EQ(running.back(), '/');
    EXPECT_EQ(running, std::string(KIROBU_TEST_BINARY_DIR) + "/");
}

TEST(AppPath, WithTrailingSlashAddsOneOnlyWhenMissing) {
    EXPECT_EQ(WithTrailingSlash("/srv/kirobu"), "/srv/kirobu/");
    EXPECT_EQ(WithTrailingSlash("/srv/kirobu/"), "/srv/kirobu/");
    EXPECT_EQ(WithTrailingSlash("data"), "data/");
    EXPECT_EQ(WithTrailingSlash("/"), "/");
    // An empty path must not become "/", which would name the root.
    EXPECT_EQ(WithTrailingSlash(""), "./");
}

}  // namespace
}  // namespace kirobu
