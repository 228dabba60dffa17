// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/RecordLine.h"
#include "support/CliRunner.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

using test::CliRun;

CliRun RunList(const std::string& dataDir) {
    return test::RunKirobuCli({"list", "--data-dir", dataDir});
}

TEST(ListCommandTest, ListsTheFixtureOneLinePerRecord) {
    const CliRun run = RunList(std::string(KIROBU_TEST_DATA_DIR) + "/namedb");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Record 3 shows that list prints counts as stored, even 258 and -2, and leaves the sex and
    // age columns empty when they are unset.
    EXPECT_EQ(run.out,
              "1\t山田\t太郎\t3,5,0,4,9,0\t男\t成人\tメモ\n"
              "2\t佐々木\t一\t7,3,4,1,0,0\t女\t未成年\t1行目\\n2行目\n"
              "3\t林\t前後\t8,258,0,9,-2,0\t\t\t空白\\nと\\n改\\t行\n");
    EXPECT_EQ(run.err, "");
}

TEST(ListCommandTest, AnEmptyDirectoryGetsAnEmptyDatabaseAndAMissingOneAMessage) {
    const test::TempDir temp("kirobu-list");
    const std::string& dir = temp.path();

    const CliRun empty = RunList(dir);
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir + "Name.txt"));  // a reader creates nothing

    const CliRun missing = RunList(dir + "missing");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "Name.txt を開けませんでした。\nファイル: " + dir +
                  "missing/Name.txt\n理由: ファイルまたはフォルダーが見つかりません\n");
}

// The C1 controls cannot come out of CP932, but a terminal would obey them too.
TEST(ListCommandTest, EscapesC1ControlsAndLeavesOtherTextAlone) {
    // The literal is split because a hexadecimal escape takes in as many digits as follow: joined,
    // \x9B31 would be read as one number. U+00A0 is the first code after the C1 range, so it must
    // come through unchanged.
    EXPECT_EQ(Escaped("\xC2\x9B"
                      "31m\xC2\x80\xC2\xA0山\\"),
              "\\u009B31m\\u0080\xC2\xA0山\\\\");
}

}  // namespace
}  // namespace kirobu
