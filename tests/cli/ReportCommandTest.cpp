// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "namedb/NameFile.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "support/CliRunner.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

// The fixture's reading files carry the records 1..81 with texts naming grid and number.
const std::string kFixtureDir = std::string(KIROBU_TEST_DATA_DIR) + "/report";

using test::CliRun;

// The list is a copy, so the subcommand can be put in front without changing a caller's constant.
CliRun RunReport(std::vector<std::string> args) {
    args.insert(args.begin(), "report");
    return test::RunKirobuCli(args);
}

// An unreadable golden file gives an empty string, so a test that relies on it should first make
// sure that it has text.
std::string GoldenReport() {
    return test::ReadFile(kFixtureDir + "/golden_yamada_taro.txt").value_or("");
}

// A complete and valid call on its own. The usage tests append one wrong thing to it, so that the
// error can only come from the addition.
const std::vector<std::string> kYamadaTarou = {
    "--sei", "山田", "--mei", "太郎", "--sex", "男", "--age", "成人", "--data-dir", kFixtureDir};

// An option already in args is then given twice, which the usage tests do on purpose.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ReportCommand, PrintsTheWholeReportByteForByte) {
    const std::string golden = GoldenReport();
    // Without this, a missing golden file and a command that printed nothing would compare as
    // equal.
    ASSERT_FALSE(golden.empty());
    const CliRun run = RunReport(kYamadaTarou);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, golden);

    std::size_t at = 0;
    for (const char* heading :
         {"\r\n　《　画数の判定　》\r\n\r\n", "\r\n　《　陰陽の判定　》\r\n\r\n",
          "\r\n　《　同格、同数現象の判定　》\r\n\r\n", "\r\n　《　内容による判定　》\r\n\r\n",
          "\r\n　《　各運格による詳細な判定　》\r\n\r\n"}) {
        // Each search starts at the previous heading, so the order is checked too. Once a heading
        // is missing, at is npos and the remaining ones fail as well.
        at = run.out.find(heading, at);
        EXPECT_NE(at, std::string::npos) << heading << " missing or out of order";
    }

    // The auto-filled boxes are 3,5 and 4,9; typing them gives the same report.
    EXPECT_EQ(RunReport(With(kYamadaTarou, {"--strokes", "3,5,,4,9,"})).out, golden);
    // The CP932 report must be the UTF-8 report converted as a whole, so the expected bytes are
    // derived from the same golden text.
    const CliRun cp932 = RunReport(With(kYamadaTarou, {"--encoding", "cp932"}));
    EXPECT_EQ(cp932.exitCode, 0);
    EXPECT_EQ(cp932.out, EncodeCp932(golden).bytes);
}

// A temporary data directory holding the fixture reading files, the three fixture records and
// two records that leave a combo unset: 4 without a sex, 5 without an age class.
class RecordDataDir : public test::TempDir {
public:
    // The base class creates the directory first, so path() and File() can be used in the body.
    RecordDataDir() : TempDir("kirobu-record") {
        // Without options, copy takes the files directly in the fixture directory and leaves out
        // subdirectories.
        std::filesystem::copy(kFixtureDir, path());
        // copy_file fails if the target exists, so the report fixture must not bring a Name.txt of
        // its own.
        std::filesystem::copy_file(std::string(KIROBU_TEST_DATA_DIR) + "/namedb/Name.txt",
                                   File("Name.txt"));
        NameRecord record{"山田", "太郎", {3, 5, 0, 4, 9, 0}, 0, 1, ""};
        // The returned number also confirms that the fixture holds three records, which the tests
        // rely on when they name 4, 5 and 6.
        EXPECT_EQ(AddRecord(path(), record).number, 4);
        // The same record is stored again with the two settings swapped: sex is now set and age is
        // not.
        record.性別 = 1;
        record.年齢 = 0;
        EXPECT_EQ(AddRecord(path(), record).number, 5);
    }
};

TEST(ReportCommand, RecordGivesTheReportOfTheFieldsItShows) {
    const RecordDataDir data;
    const std::string dir = "--data-dir=" + data.path();
    // The trailing blanks bring each name to six bytes in CP932: two characters of two bytes and
    // two blanks, or one character and four blanks. 佐々木 fills the six bytes by itself.
    const struct {
        std::vector<std::string> byRecord;
        std::vector<std::string> byFields;
    } cases[] = {
        {{"--record", "1", dir},
         {"--sei", "山田  ", "--mei", "太郎  ", "--strokes", "3,5,,4,9,", "--sex", "男", "--age",
          "成人", dir}},
        {{"--record", "2", "--encoding", "cp932", dir},
         {"--sei", "佐々木", "--mei", "一    ", "--strokes", "7,3,4,1,,", "--sex", "女", "--age",
          "未成年", "--encoding", "cp932", dir}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byRecord[1]);
        const CliRun byRecord = RunReport(c.byRecord);
        const CliRun byFields = RunReport(c.byFields);
        EXPECT_EQ(byRecord.exitCode, 0) << byRecord.err;
        EXPECT_EQ(byRecord.err, "");
        // Two runs that both failed would also have equal output, so the text must not be empty.
        EXPECT_FALSE(byRecord.out.empty());
        EXPECT_EQ(byRecord.out, byFields.out);
    }
    // The golden report was compared above with the name typed without blanks, so this shows that
    // the padding of a stored name leaves no trace in the report.
    EXPECT_EQ(RunReport({"--record", "1", dir}).out, GoldenReport());
}

TEST(ReportCommand, RefusedInputOrRecordPrintsItsMessageAndExits1) {
    const RecordDataDir data;
    const std::string fixture = "--data-dir=" + kFixtureDir;
    const std::string dir = "--data-dir=" + data.path();
    // The values sit just outside what is accepted: 25 where 24 is the highest count, and record 6
    // where there are five. Record 32767 is a permitted number but far past the end. A count of -1
    // is joined to --strokes with an equals sign, since a separate value starting with a dash
    // could be taken for an option. The name with 𠮷 has its counts typed, so that the refusal
    // comes from the output encoding.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--sei", "山田", "--mei", "", "--sex", "男", "--age", "成人", fixture},
         "姓名の入力が正しくありません\n名がありません\n"},
        {{"--sei", "山田", "--mei", "太郎", "--strokes", "3,5,,4,25,", "--sex", "男", "--age",
          "成人", fixture},
         "画数の入力が正しくありません\n名の2文字目の画数は1～24です\n"},
        {{"--sei", "山", "--mei", "太郎", "--strokes=-1,,,4,9,", "--sex", "女", "--age", "成人",
          fixture},
         "画数の入力が正しくありません\n姓の1文字目の画数は1～24です\n"},
        {{"--sei", "山田", "--mei", "太郎", "--age", "成人", fixture},
         "性別の入力が正しくありません\n性別は「男」か「女」を指定してください\n"},
        {{"--sei", "山田", "--mei", "太郎", "--sex", "女", fixture},
         "年齢の入力が正しくありません\n年齢は「成人」か「未成年」を指定してください\n"},
        {{"--sei", "𠮷田", "--mei", "太郎", "--strokes", "6,5,,4,9,", "--sex", "男", "--age",
          "未成年", "--encoding", "cp932", fixture},
         "文字「𠮷」は Shift-JIS で表せないため、占いの結果を出力できません\n"},
        {{"--record", "3", dir}, "画数の入力が正しくありません\n姓の2文字目の画数は1～24です\n"},
        {{"--record", "4", dir},
         "性別の入力が正しくありません\n性別は「男」か「女」を指定してください\n"},
        {{"--record", "5", dir},
         "年齢の入力が正しくありません\n年齢は「成人」か「未成年」を指定してください\n"},
        {{"--record", "6", dir}, "6 番目のデータはありません（全 5 件）。\n"},
        {{"--record", "32767", dir}, "32767 番目のデータはありません（全 5 件）。\n"},
        {{"--record", "1", dir + "missing"},
         "Name.txt を開けませんでした。\nファイル: " + data.path() +
             "missing/Name.txt\n理由: ファイルまたはフォルダーが見つかりません\n"},
    };
    for (const auto& c : cases) {
        // The whole argument list is printed on a failure, because the cases have no names.
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = RunReport(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        // Nothing may be printed before the refusal, so a caller that redirects the output does
        // not get part of a report.
        EXPECT_EQ(run.out, "");
    }
}

// Every usage error gives its reason in Japanese on the first line, then the usage.
TEST(ReportCommand, UsageErrorExits2) {
    const RecordDataDir data;
    // Valid on its own, so the usage error in the cases below comes from the option added to it.
    const std::vector<std::string> record1 = {"--record", "1", "--data-dir", data.path()};
    // The message lists the excluded options together, so the same text is expected whichever of
    // the five is combined with --record.
    const std::string exclusive =
        "--record と、--sei、--mei、--strokes、--sex、--age は同時に指定できません";
    // Blank boxes count, so the number of commas decides: 3,5,4,9, has four and gives five boxes,
    // while 3,5,,4,9,, has six and gives seven. A bad value is reported before a repetition: --sex
    // 男性 repeats --sex but gets the message about its value, while a second --sei with a usable
    // name gets the one about repetition. For --record, -1 and a number too large for 64 bits are
    // out of range, but +2 and 0x2 are not numbers.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {"five stroke texts", With(kYamadaTarou, {"--strokes", "3,5,4,9,"}),
         "オプション --strokes の値が正しくありません: "
         "画数欄6つの内容をコンマで区切って指定してください"},
        {"seven stroke texts", With(kYamadaTarou, {"--strokes", "3,5,,4,9,,"}),
         "オプション --strokes の値が正しくありません: "
         "画数欄6つの内容をコンマで区切って指定してください"},
        {"unknown sex", With(kYamadaTarou, {"--sex", "男性"}),
         "オプション --sex の値が正しくありません: "
         "「男性」は指定できません。「男」か「女」を指定してください"},
        {"unknown age class", With(kYamadaTarou, {"--age", "大人"}),
         "オプション --age の値が正しくありません: "
         "「大人」は指定できません。「成人」か「未成年」を指定してください"},
        {"unknown encoding", With(kYamadaTarou, {"--encoding", "euc-jp"}),
         "オプション --encoding の値が正しくありません: "
         "「euc-jp」は指定できません。「utf-8」か「cp932」を指定してください"},
        {"no given name",
         {"--sei", "山田", "--sex", "男", "--age", "成人"},
         "姓と名を --sei と --mei で、またはデータ番号を --record で指定してください"},
        {"unknown option", With(kYamadaTarou, {"--color"}), "解釈できない引数があります: --color"},
        {"two stray words, in the order given", With(kYamadaTarou, {"x", "y"}),
         "解釈できない引数があります: x y"},
        {"a joined option without its value", With(kYamadaTarou, {"--encoding="}),
         "オプション --encoding に値を指定してください"},
        {"an option without its value",
         {"--sei", "山田", "--mei"},
         "オプション --mei に値を指定してください"},
        {"an option twice", With(kYamadaTarou, {"--sei", "佐藤"}),
         "オプション --sei は一度だけ指定できます"},
        {"with --sei", With(record1, {"--sei", "山田"}), exclusive},
        {"with --mei", With(record1, {"--mei", "太郎"}), exclusive},
        {"with --strokes", With(record1, {"--strokes", "3,5,,4,9,"}), exclusive},
        {"with --sex", With(record1, {"--sex", "男"}), exclusive},
        {"with --age", With(record1, {"--age", "成人"}), exclusive},
        {"record 0",
         {"--record", "0", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: データ番号 0 は範囲外です（1 から 32767 "
         "まで）"},
        {"record -1",
         {"--record=-1", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: データ番号 -1 は範囲外です（1 から 32767 "
         "まで）"},
        {"record 32768",
         {"--record", "32768", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: データ番号 32768 は範囲外です（1 から "
         "32767 まで）"},
        {"record far beyond",
         {"--record", "99999999999999999999", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: データ番号 99999999999999999999 "
         "は範囲外です（1 から 32767 まで）"},
        {"record not a number",
         {"--record", "一", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: 「一」は数ではありません"},
        {"record in hexadecimal",
         {"--record", "0x2", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: 「0x2」は数ではありません"},
        {"record with a sign",
         {"--record", "+2", "--data-dir", data.path()},
         "オプション --record の値が正しくありません: 「+2」は数ではありません"},
        {"no person at all",
         {"--data-dir", data.path()},
         "姓と名を --sei と --mei で、またはデータ番号を --record で指定してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = RunReport(c.args);
        EXPECT_EQ(run.exitCode, 2);
        // The first line has to match completely. The usage after it is checked separately by its
        // heading, which names the report command.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.reason);
        EXPECT_NE(run.err.find("\n使い方: kirobu-cli report [オプション]\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A subcommand named after other arguments is still the one parsed, with all its options; a line
// that names one without choosing it gets the program's usage with every subcommand.
TEST(CliHelp, SubcommandsNamedAnywhere) {
    // In the third case the stray word comes first, yet report is still chosen and its own usage
    // is shown. In the last, the -- makes report a plain argument, so no subcommand is chosen and
    // the general usage lists them.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string firstLine;  // of the error output, empty for a help
        std::string option;     // a line of the subcommand's help
    } cases[] = {
        {{"--help", "report"}, 0, "", "  --encoding utf-8|cp932      出力の文字コード\n"},
        {{"-h", "suggest"}, 0, "", "  --top 整数                  上位 N 件だけ書く\n"},
        {{"stray", "report", "--sei", "山田", "--mei", "太郎"},
         2,
         "解釈できない引数があります: stray",
         "  --encoding utf-8|cp932      出力の文字コード\n"},
        {{"--", "report"},
         2,
         "サブコマンドを指定してください",
         "  list                        姓名データベースのデータを一覧表示する\n"},
    };
    for (const auto& c : cases) {
        // Uses the first two arguments, so each case needs at least two.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CliRun run = test::RunKirobuCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // For a help the error output is empty: find gives npos, substr returns the empty text,
        // and that equals the empty firstLine.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
        // Help goes to standard output and usage after an error to the error output; joining them
        // lets one check serve both.
        EXPECT_NE((run.out + run.err).find(c.option), std::string::npos) << run.out << run.err;
    }
}

// No help names a value by CLI11's English type words.
TEST(CliHelp, NamesNoEnglishValueType) {
    for (const char* command :
         {"strokes", "report", "list", "suggest", "export", "import", "add", "delete"}) {
        SCOPED_TRACE(command);
        const std::string help = test::RunKirobuCli({command, "--help"}).out;
        for (const char* word : {"TEXT", "UINT", "INT", "FLOAT", "BOOLEAN"}) {
            // The search is case-sensitive and also matches inside longer words, so INT would be
            // found in UINT as well.
            EXPECT_EQ(help.find(word), std::string::npos) << word << "\n" << help;
        }
    }
}

// Every option's description starts in the same terminal column, whatever the width of the
// Japanese value names (文字列, 男|女) before it.
TEST(CliHelp, DescriptionsStandInOneColumn) {
    // The number of columns before the description, so its first character stands in the column
    // after them.
    constexpr std::size_t kDescriptionColumn = 30;
    for (const char* command :
         {"strokes", "report", "list", "suggest", "export", "import", "add", "delete"}) {
        SCOPED_TRACE(command);
        const CliRun run = test::RunKirobuCli({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        std::size_t lines = 0;
        std::istringstream help(run.out);
        for (std::string line; std::getline(help, line);) {
            // Searching backwards from position 0 can only match at the start of the line. This
            // keeps the lines that begin an option and skips headings and continued descriptions.
            if (line.rfind("  -", 0) != 0) continue;
            std::size_t columns = 0;
            const std::vector<std::string_view> characters = SplitCharacters(line);
            std::size_t i = 0;
            // Stops at the first character that starts at or after the description column, so i is
            // then the index of that character.
            for (; i < characters.size() && columns < kDescriptionColumn; ++i) {
                // Characters from U+2E80 up, which include kana and kanji, are counted as two
                // terminal columns. In the --encoding line the indent, name, blank and value take
                // 2 + 10 + 1 + 11 = 24 columns and six blanks lead to 30, while a value name such
                // as 整数 takes four columns for its two characters.
                columns += DecodeCodePoint(characters[i]) >= 0x2E80 ? 2u : 1u;
            }
            if (i == characters.size()) continue;  // the description is on the next line
            // The sum is 31 if a wide character straddles the boundary, which means that the text
            // before the description is too long.
            EXPECT_EQ(columns, kDescriptionColumn) << line;
            // A blank just before the column and none in it means that the description starts
            // exactly there. i is at least 1 here, since the loop had to pass 30 columns.
            EXPECT_EQ(characters[i - 1], " ") << line;
            EXPECT_NE(characters[i], " ") << line;
            ++lines;
        }
        // At least two options must have been measured, so that a help whose lines were all
        // skipped does not pass.
        EXPECT_GT(lines, 1u) << run.out;
    }
}

}  // namespace
}  // namespace kirobu
