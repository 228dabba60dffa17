// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "namedb/NameFile.h"
#include "namedb/NameRecord.h"
#include "support/CliRunner.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

using test::CliRun;

// Runs the commands that read and change the name database and compares both the text they print
// and the bytes they leave in Name.txt. RunIn appends --data-dir with the test's own temporary
// directory, so later commands in a test see the state earlier ones left there. With extends a
// shared argument list such as kYamada, and Encoded builds the expected file contents. The test of
// the empty --data-dir bypasses RunIn and moves the working directory of the whole process, which
// it must put back at the end.
CliRun RunIn(std::vector<std::string> args, const test::TempDir& dir) {
    args.insert(args.end(), {"--data-dir", dir.path()});
    return test::RunKirobuCli(args);
}

// There is no --strokes here, so add fills in the counts itself: 山田 太郎 is stored as 3,5,0,4,9,0.
// Tests append what they need, such as --memo.
const std::vector<std::string> kYamada = {"add",   "--sei", "山田",  "--mei", "太郎",
                                          "--sex", "男",    "--age", "成人"};

// Both lists are copies, so the shared constants stay unchanged. The additions go to the end,
// after the options already present.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Call this only with records that can be encoded, since the result of value() is taken without a
// check.
std::string Encoded(const NameRecord& record) {
    return EncodeNameRecord(record).value();
}

// add stores what the window's 追加 stores for the same fields and prints the new number;
// delete removes that number and prints the record as list shows it.
TEST(DatabaseCommandTest, AddAndDeleteWorkLikeTheWindow) {
    const test::TempDir dir("kirobu-cli-db");
    const CliRun first = RunIn(With(kYamada, {"--memo", "1行目\n2行目"}), dir);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "1\n");
    // Here the counts are typed. The two blank boxes at the end of 7,3,4,1,, are stored as 0.
    const CliRun second = RunIn({"add", "--sei", "佐々木", "--mei", "一", "--strokes", "7,3,4,1,,",
                                 "--sex", "女", "--age", "未成年"},
                                dir);
    EXPECT_EQ(second.out, "2\n");
    // The file holds the records in number order with nothing between them. The memo was given
    // with a bare line feed and is stored with a carriage return and line feed.
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")),
              Encoded({"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, "1行目\r\n2行目"}) +
                  Encoded({"佐々木", "一", {7, 3, 4, 1, 0, 0}, 2, 2, ""}));

    const CliRun deleted = RunIn({"delete", "--record", "1"}, dir);
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(deleted.out, "1\t山田\t太郎\t3,5,0,4,9,0\t男\t成人\t1行目\\n2行目\n");
    // Numbers are positions in the file: once record 1 is gone, the former record 2 is listed as
    // 1.
    EXPECT_EQ(RunIn({"list"}, dir).out, "1\t佐々木\t一\t7,3,4,1,0,0\t女\t未成年\t\n");
}

TEST(DatabaseCommandTest, AddFillsTheCountsOfTheSchoolItIsGiven) {
    const test::TempDir dir("kirobu-cli-db");
    // Both stroke tables are put into the data directory, so that the two add commands below find
    // the counts of either school there.
    for (const char* name : {"KanjiStrokes.txt", "KanjiStrokesKyu.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(KIROBU_SOURCE_DIR "/data") / name,
                                   dir.File(name));
    }
    const std::vector<std::string> sato = {"add",   "--sei", "佐藤",  "--mei", "陽菜",
                                           "--sex", "女",    "--age", "成人"};
    // The same name is added twice and differs only in --school: kyu gives 7,21 and 17,14, while
    // the default gives 7,18 and 12,11. The third box of each name stays 0.
    EXPECT_EQ(RunIn(With(sato, {"--school", "kyu"}), dir).out, "1\n");
    EXPECT_EQ(RunIn(sato, dir).out, "2\n");
    EXPECT_EQ(RunIn({"list"}, dir).out,
              "1\t佐藤\t陽菜\t7,21,0,17,14,0\t女\t成人\t\n"
              "2\t佐藤\t陽菜\t7,18,0,12,11,0\t女\t成人\t\n");
}

TEST(DatabaseCommandTest, RefusalsExit1AndWriteNothing) {
    const test::TempDir dir("kirobu-cli-db");
    // The database starts with exactly one record, so --record 2 below is the first number past
    // the end.
    const std::string before = Encoded({"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, ""});
    test::WriteFile(dir.File("Name.txt"), before);
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"no sex",
         {"add", "--sei", "山田", "--mei", "花子", "--age", "成人"},
         "性別の入力が正しくありません\n"},
        {"a four-character family name",
         {"add", "--sei", "長谷川田", "--mei", "一", "--sex", "男", "--age", "成人"},
         "姓名の入力が正しくありません\n"},
        {"bad strokes", With(kYamada, {"--strokes", "3,5,,,9,"}), "画数の入力が正しくありません\n"},
        {"a memo CP932 cannot store", With(kYamada, {"--memo", "🎉"}),
         "備考に保存できない文字「🎉」が含まれています。\nデータは追加されていません。\n"},
        {"delete past the end",
         {"delete", "--record", "2"},
         "2 番目のデータはありません（全 1 件）。\nデータは削除されていません。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = RunIn(c.args, dir);
        EXPECT_NE(run.exitCode, 0);
        // Only the start of the error output is compared, because further text may follow the
        // message.
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
        EXPECT_EQ(run.out, "");
        // An unchanged file is checked after each case, which also means that the next case starts
        // from the same single record.
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
    }
    // Leaving out a required option is a usage error with status 2. The reason is the first line,
    // so the text is cut at the first line break.
    const CliRun noName = RunIn({"add", "--sei", "山田"}, dir);
    EXPECT_EQ(noName.exitCode, 2);
    EXPECT_EQ(noName.err.substr(0, noName.err.find('\n')),
              "追加する人の姓と名を --sei と --mei で指定してください");
    const CliRun noRecord = RunIn({"delete"}, dir);
    EXPECT_EQ(noRecord.exitCode, 2);
    EXPECT_EQ(noRecord.err.substr(0, noRecord.err.find('\n')),
              "削除するデータの番号を --record で指定してください");
}

// A sparse file of 32767 records: add is refused, delete --record 1 works, then add fits again.
TEST(DatabaseCommandTest, AFullDatabaseDeletesItsFirstRecord) {
    const test::TempDir dir("kirobu-cli-db");
    const std::string name = dir.File("Name.txt");
    test::WriteFile(name, Encoded({"先頭", "一", {3, 0, 0, 1, 0, 0}, 1, 1, ""}));
    // Growing the file fills it with zero bytes, so the records after the first are all zero
    // without being written one by one. The product is computed in uintmax_t, the type resize_file
    // takes for the size.
    std::filesystem::resize_file(name, std::uintmax_t{kMaxRecordCount} * kNameRecordSize);

    EXPECT_EQ(RunIn(kYamada, dir).err,
              "これ以上データを追加できません。\nデータは追加されていません。\n");
    const CliRun deleted = RunIn({"delete", "--record", "1"}, dir);
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(deleted.out, "1\t先頭\t一\t3,0,0,1,0,0\t男\t成人\t\n");
    // The delete left 32766 records, so the new one takes the highest number, 32767.
    EXPECT_EQ(RunIn(kYamada, dir).out, "32767\n");
    // Reading the last number back shows that the highest position can be reported on as well as
    // written.
    EXPECT_EQ(RunIn({"report", "--record", "32767", "--table-only"}, dir).exitCode, 0);
}

// One record is always one line, and no control character reaches the terminal.
TEST(DatabaseCommandTest, ListEscapesEveryTextField) {
    const test::TempDir dir("kirobu-cli-db");
    std::string notCp932 = Encoded({"X", "\r\n", {1, 0, 0, 1, 0, 0}, 0, 0, ""});
    // The family name is the first field, so its X is byte 0 of the record. The byte is patched
    // after encoding to put a value into the file that does not come from encoding text.
    notCp932[0] = '\x85';
    test::WriteFile(
        dir.File("Name.txt"),
        Encoded({"a\tb\\", "\x1b[2J", {1, 0, 0, 1, 0, 0}, 0, 0, "x\ry\nz\r\n\x7f\x01"}) + notCp932);
    const CliRun run = RunIn({"list"}, dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // In the memo a lone carriage return, a lone line feed and the pair of both each come out as
    // one \n. The backslash is doubled, which keeps a real backslash apart from the start of an
    // escape, and other control characters become \x with two hexadecimal digits.
    const std::string first = "1\ta\\tb\\\\\t\\x1B[2J\t1,0,0,1,0,0\t\t\tx\\ny\\nz\\n\\x7F\\x01\n";
    EXPECT_EQ(run.out.substr(0, first.size()), first);
    // CP932 0x85 is not a character: it comes back as U+FFFD, never as the C1 control U+0085.
    EXPECT_EQ(run.out.substr(first.size()), "2\t\uFFFD\t\\n\t1,0,0,1,0,0\t\t\t\n");
}

// A FIFO named Name.txt is refused at once by every command (a blocking open would hang), and no
// command creates the target of a dangling link.
TEST(DatabaseCommandTest, SpecialFilesAreRefusedWithoutHanging) {
    const test::TempDir dir("kirobu-cli-db");
    // Without the FIFO the loop would test an ordinary missing file, so a failure here ends the
    // test.
    ASSERT_EQ(mkfifo(dir.File("Name.txt").c_str(), 0600), 0);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list"},
                                                 {"report", "--record", "1"},
                                                 kYamada,
                                                 {"delete", "--record", "1"}}) {
        SCOPED_TRACE(args[0]);
        const CliRun run = RunIn(args, dir);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(
            run.err.find("Name.txt は通常のファイルではないため使えません（名前付きパイプです）。\n"
                         "ファイル: " +
                         dir.File("Name.txt")),
            std::string::npos)
            << run.err;
    }

    const test::TempDir linked("kirobu-cli-db");
    std::filesystem::create_symlink(linked.File("nowhere/Name.txt"), linked.File("Name.txt"));
    // The target's folder is created, so that only the target itself is missing. An open that
    // creates files would then succeed through the link, and the last check would notice it.
    std::filesystem::create_directory(linked.File("nowhere"));
    // For commands that only read, a dangling link counts as an empty database: list succeeds, and
    // report finds 0 records.
    EXPECT_EQ(RunIn({"list"}, linked).exitCode, 0);
    EXPECT_EQ(RunIn({"report", "--record", "1"}, linked).err,
              "1 番目のデータはありません（全 0 件）。\n");
    // The command that writes must refuse the link.
    EXPECT_EQ(RunIn(kYamada, linked).exitCode, 1);
    EXPECT_FALSE(test::Exists(linked.File("nowhere/Name.txt")));
}

// An empty --data-dir (an unset variable in a script) is refused by every command before any
// file is touched: it neither writes ./Name.txt nor falls back to the user's database.
TEST(DataDirOption, AnEmptyDirectoryIsRefusedEverywhere) {
    const test::TempDir cwd("kirobu-cli-cwd");
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory becomes an empty temporary one, so that a file written to a relative
    // path such as ./Name.txt shows up in the check at the end.
    std::filesystem::current_path(cwd.path());
    // Apart from the directory each command has the arguments it requires. The file rows.csv does
    // not exist, yet import must complain about --data-dir first.
    const std::vector<std::vector<std::string>> commands = {
        kYamada,
        {"delete", "--record", "1"},
        {"list"},
        {"export"},
        {"import", "rows.csv"},
        {"report", "--sei", "山田", "--mei", "太郎", "--sex", "男", "--age", "成人"},
        {"strokes", "山田"},
        {"suggest", "--sei", "山田", "--sex", "男"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        const CliRun run = test::RunKirobuCli(With(command, {"--data-dir", ""}));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  "オプション --data-dir の値が正しくありません: フォルダーの名前が空です");
    }
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
    // The working directory belongs to the whole process, so later tests depend on this step. The
    // checks above are EXPECTs, which carry on after a failure and so still reach it.
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace kirobu
