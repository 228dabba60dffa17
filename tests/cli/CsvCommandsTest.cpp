// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/CliApp.h"
#include "namedb/NameRecord.h"
#include "support/CliRunner.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

using test::CliRun;
using test::RunKirobuCli;

// Drives the CSV export and import commands end to end and checks exit codes, both output streams
// and the files left in temporary directories. ProgramDatabase supplies encoded records, which a
// test writes as Name.txt before it runs a command. The round trip has a fixed order: export to
// standard output, export to a file, then import that file into another directory and compare
// bytes. The other tests cover an output stream that refuses writes, a CSV row with a bad value
// and an output path in a directory that does not exist.
const std::string kFixtureDir = std::string(KIROBU_TEST_DATA_DIR) + "/namedb";

// A database written by the program: every count 0..24 and sex and age as the window stores
// them, with memos that need quoting.
std::string ProgramDatabase() {
    // After the six counts come the sex code and then the age code: the 1, 1 of the first row is
    // exported as 男 and 成人.
    const NameRecord records[] = {
        {"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, "電話は\"夜\"に、\r\n土日のみ"},
        {"佐々木", " 一", {7, 3, 4, 1, 0, 0}, 2, 2, "  先頭に空白"},
        {"林", "前後", {8, 0, 0, 9, 9, 0}, 0, 0, ""},
    };
    std::string bytes;
    // The result of value() is used unchecked, so a row added above must be one that
    // EncodeNameRecord accepts. Records follow one another without a separator or header.
    for (const NameRecord& record : records) bytes += EncodeNameRecord(record).value();
    return bytes;
}

TEST(CsvCommandsTest, ExportToStdoutOrFileAndImportBackByteForByte) {
    // The import goes to a directory of its own that holds no Name.txt, so the database compared
    // at the end consists of imported rows alone.
    const test::TempDir temp("kirobu-csv");
    const test::TempDir from("kirobu-csv");
    test::WriteFile(from.File("Name.txt"), ProgramDatabase());
    const CliRun toStdout = RunKirobuCli({"export", "--data-dir", from.path()});
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out.substr(0, toStdout.out.find("\r\n")),
              "番号,姓,名,画数1,画数2,画数3,画数4,画数5,画数6,性別,年齢,備考");
    // The leading line break ties the match to the start of a row. Inner quotes are doubled, and
    // the memo's own line break stays inside the quoted field.
    EXPECT_NE(toStdout.out.find(
                  "\r\n1,山田,太郎,3,5,0,4,9,0,男,成人,\"電話は\"\"夜\"\"に、\r\n土日のみ\"\r\n"),
              std::string::npos);

    const CliRun toFile =
        RunKirobuCli({"export", "--data-dir", from.path(), "--output", temp.File("out.csv")});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(test::ReadFile(temp.File("out.csv")), toStdout.out);

    const CliRun imported =
        RunKirobuCli({"import", temp.File("out.csv"), "--data-dir", temp.path()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "3 件のデータを読み込みました。\n");
    // Comparing bytes also covers what is easily lost in CSV, such as the leading blanks of " 一"
    // and of the second memo.
    EXPECT_EQ(test::ReadFile(temp.File("Name.txt")), ProgramDatabase());
}

// Standard output on a full disk: the command fails instead of reporting success with what it
// wrote lost. A command that wrote nothing still succeeds.
TEST(CsvCommandsTest, AnUnwritableStandardOutputFailsTheCommand) {
    struct FullDisk final : std::streambuf {
        // This buffer sets up no put area, so the first character written comes here, and eof
        // makes the stream set its badbit.
        int_type overflow(int_type) override { return traits_type::eof(); }
    } full;
    const test::TempDir from("kirobu-csv");
    test::WriteFile(from.File("Name.txt"), ProgramDatabase());
    const test::TempDir empty("kirobu-csv");
    const struct {
        std::vector<const char*> argv;
        int exitCode;
    } cases[] = {
        {{"kirobu-cli", "export", "--data-dir", from.path().c_str()}, 1},
        {{"kirobu-cli", "list", "--data-dir", from.path().c_str()}, 1},
        {{"kirobu-cli", "list", "--data-dir", empty.path().c_str()}, 0},
        {{"kirobu-cli", "--help"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv[1]);
        // A stream's badbit stays set, so each case gets a fresh stream.
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RunCli(static_cast<int>(c.argv.size()), c.argv.data(), out, err), c.exitCode);
        EXPECT_EQ(err.str(), c.exitCode == 0 ? "" : "標準出力に書き込めませんでした。\n");
    }
}

TEST(CsvCommandsTest, ABadRowRefusesTheImportWithExitOne) {
    const test::TempDir temp("kirobu-csv");
    test::WriteFile(temp.File("bad.csv"),
                    "姓,名,画数1,画数2,画数3,画数4,画数5,画数6,性別,年齢,備考\r\n"
                    "山田,太郎,3,5,,4,9,,男,成人,\r\n"
                    "山田,太郎,3,5,,4,9,,男性,成人,\r\n");
    const CliRun run = RunKirobuCli({"import", temp.File("bad.csv"), "--data-dir", temp.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err,
        "CSV ファイルに誤りがあります。\nファイル: " + temp.File("bad.csv") +
            "\n3行目の「性別」は「男」「女」か空欄です（「男性」ではなく「男」と書きます）。\n"
            "CSV ファイルは読み込まれていません。\n");
    EXPECT_FALSE(test::Exists(temp.File("Name.txt")));
}

TEST(CsvCommandsTest, AMissingOutputDirectoryIsAJapaneseMessage) {
    const test::TempDir temp("kirobu-csv");
    // The folder none is not created, so the export already fails at its temporary file.
    const CliRun run =
        RunKirobuCli({"export", "--data-dir", kFixtureDir, "--output", temp.File("none/out.csv")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("CSV ファイルの一時ファイルを作成できませんでした。"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("ファイルまたはフォルダーが見つかりません"), std::string::npos);
}

}  // namespace
}  // namespace kirobu
