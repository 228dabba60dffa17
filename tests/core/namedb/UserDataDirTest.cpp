// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "namedb/UserDataDir.h"

namespace kirobu {
namespace {

// Checks how the folder for the user's data is prepared at start-up: created when installed, left
// alone when portable, and reported clearly on failure. Each test gets an empty root_ directory,
// and Installed builds the paths of an installed program around a user directory below it.
class UserDataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directories.
        root_ = std::filesystem::path(KIROBU_TEST_BINARY_DIR) /
                ("userdatadir-" + std::to_string(getpid()));
        // Clears what an interrupted run with the same process id may have left behind.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    DataPaths Installed(const std::filesystem::path& userDir) const {
        DataPaths paths;
        paths.programDir = "/usr/bin/";
        paths.readOnlyDir = "/usr/share/kirobu/";
        // An empty path must stay empty to mean that there is no user directory; adding the slash
        // would turn it into "/".
        paths.userDir = userDir.empty() ? std::string() : userDir.string() + "/";
        return paths;
    }

    std::filesystem::path root_;
};

TEST_F(UserDataDirTest, CreatesTheUserDirectoryPrivateOnFirstUse) {
    // Neither share nor kirobu exists yet, so the parent has to be created too.
    const std::filesystem::path userDir = root_ / "share" / "kirobu";
    ASSERT_TRUE(PrepareUserDataDir(Installed(userDir)).ok());
    struct stat status {};
    ASSERT_EQ(stat(userDir.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(PrepareUserDataDir(Installed(userDir)).ok()) << "the second start";
}

TEST_F(UserDataDirTest, APortableDirectoryIsUsedAsItIs) {
    EXPECT_TRUE(PrepareUserDataDir(InOneDirectory((root_ / "absent").string())).ok());
    EXPECT_FALSE(std::filesystem::exists(root_ / "absent"));
}

TEST_F(UserDataDirTest, FailuresNameTheDirectoryAndTheReason) {
    // A regular file where a parent directory is needed makes creation fail whatever the user's
    // permissions.
    std::ofstream(root_ / "share").put('x');
    const Status blocked = PrepareUserDataDir(Installed(root_ / "share" / "kirobu"));
    EXPECT_FALSE(blocked.ok());
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the sentence.
    EXPECT_EQ(blocked.message().rfind("Name.txt を保存するフォルダーを作成できませんでした。\n", 0),
              0u)
        << blocked.message();
    EXPECT_NE(blocked.message().find((root_ / "share" / "kirobu").string()), std::string::npos);

    const Status homeless = PrepareUserDataDir(Installed({}));
    EXPECT_FALSE(homeless.ok());
    EXPECT_NE(homeless.message().find("HOME"), std::string::npos) << homeless.message();
}

}  // namespace
}  // namespace kirobu
