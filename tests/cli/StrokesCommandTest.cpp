// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CliRunner.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

// Runs the command line through test::RunKirobuCli and checks the exit code, the output and the
// error text of the strokes command, then of report where it fills its stroke boxes from the same
// counts. The expected exit codes are 0 for success, 1 when a data file is missing or a report is
// refused, and 2 for wrong usage. Tests that need a data file to be absent start from an empty
// temporary directory and copy in just the files the case allows, so the order of copies and runs
// matters there.
const std::string kDataDir = KIROBU_SOURCE_DIR "/data";
// Never passed as --data-dir itself: the report tests copy its files one by one, which lets them
// choose what else the directory holds.
const std::string kFixtureDir = std::string(KIROBU_TEST_DATA_DIR) + "/report";

using test::CliRun;

TEST(StrokesCommand, PrintsCountsAndOnRequestTheirSource) {
    // 々 takes the count of the character before it, so it prints 7 after 佐. With --table-only that
    // repetition is off too, and whatever the table lacks prints 0 with the source なし instead of
    // failing.
    const struct {
        std::vector<std::string> options;
        const char* out;
    } cases[] = {
        {{}, "佐\t7\n々\t7\n木\t4\n澤\t16\nが\t5\nA\t0\n"},
        {{"--source"},
         "佐\t7\t表\n々\t7\t繰り返し\n木\t4\t表\n澤\t16\t漢字辞書\nが\t5\tかな\nA\t0\tなし\n"},
        {{"--table-only"}, "佐\t7\n々\t0\n木\t4\n澤\t0\nが\t0\nA\t0\n"},
        {{"--table-only", "--source"},
         "佐\t7\t表\n々\t0\tなし\n木\t4\t表\n澤\t0\tなし\nが\t0\tなし\nA\t0\tなし\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"strokes", "佐々木澤がA", "--data-dir", kDataDir};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = test::RunKirobuCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(StrokesCommand, TheKyuSchoolCountsOldFormsAndNamesItsSources) {
    // The arguments are taken by value, so appending the data directory changes only this call's
    // copy.
    const auto run = [](std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", kDataDir});
        return test::RunKirobuCli(args);
    };
    const CliRun kyu = run({"strokes", "--school", "kyu", "佐藤", "渡辺", "陽菜"});
    EXPECT_EQ(kyu.exitCode, 0) << kyu.err;
    EXPECT_EQ(kyu.out, "佐\t7\n藤\t21\n渡\t13\n辺\t22\n陽\t17\n菜\t14\n");
    // 々 repeats the old-form count, 17 from 沢. 浜 has no settled old form, so it keeps its new-form
    // count and the source column says so.
    EXPECT_EQ(run({"strokes", "--school", "kyu", "--source", "沢々", "浜が"}).out,
              "沢\t17\t旧字体・康熙字典\n々\t17\t繰り返し\n浜\t10\t新字体（旧字体は未決）\n"
              "が\t5\tかな\n");
    // shin is the default school. The literal counts that follow pin the values as well, for
    // example 藤 18 here against 21 under kyu.
    EXPECT_EQ(run({"strokes", "--school", "shin", "佐藤", "渡辺"}).out,
              run({"strokes", "佐藤", "渡辺"}).out);
    EXPECT_EQ(run({"strokes", "佐藤", "渡辺"}).out, "佐\t7\n藤\t18\n渡\t12\n辺\t5\n");
}

TEST(StrokesCommand, RefusesAnUnknownSchoolAndKyuWithTheTableAlone) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"strokes", "--school", "old", "山"},
         "オプション --school の値が正しくありません: 「old」は指定できません。「shin」か「kyu」を"
         "指定してください"},
        {{"strokes", "--school", "kyu", "--table-only", "山"},
         "--table-only と --school kyu は同時に指定できません"},
    };
    for (const auto& c : cases) {
        const CliRun run = test::RunKirobuCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // Only the first line is compared, because more text, such as the usage line, may follow
        // the message.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        EXPECT_EQ(run.out, "");
    }
}

// 山 is in the built-in table, yet kyu still needs its own file: the run fails and prints no count
// rather than falling back to the table.
TEST(StrokesCommand, UnderKyuAMissingOldFormFileIsNamed) {
    const test::TempDir dir("kirobu-no-kyu");
    std::filesystem::copy_file(std::filesystem::path(kDataDir) / "KanjiStrokes.txt",
                               dir.File("KanjiStrokes.txt"));
    const CliRun run =
        test::RunKirobuCli({"strokes", "--school", "kyu", "山", "--data-dir", dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(dir.File("KanjiStrokesKyu.txt")), std::string::npos) << run.err;
}

// The text to look up is named in Japanese in the usage line and in the error without it.
TEST(StrokesCommand, WithoutTextSaysWhatIsMissingInJapanese) {
    const CliRun run = test::RunKirobuCli({"strokes"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "調べる文字列を指定してください");
    // The leading newline in the searched text requires the usage to start on a line of its own.
    EXPECT_NE(run.err.find("\n使い方: kirobu-cli strokes [オプション] 文字列...\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("TEXT"), std::string::npos) << run.err;
}

TEST(StrokesCommand, MissingKanjiDataIsAnErrorOnlyWhenNeeded) {
    const test::TempDir dir("kirobu-no-kanji");  // no kanji data
    const CliRun table = test::RunKirobuCli({"strokes", "山田", "--data-dir", dir.path()});
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_EQ(table.out, "山\t3\n田\t5\n");

    // 田 could be counted from the table, but one character that needs the missing file fails the
    // whole run, so no partial list is printed.
    const CliRun beyond = test::RunKirobuCli({"strokes", "澤田", "--data-dir", dir.path()});
    EXPECT_EQ(beyond.exitCode, 1);
    EXPECT_EQ(beyond.out, "");
    EXPECT_NE(beyond.err.find(dir.File("KanjiStrokes.txt")), std::string::npos) << beyond.err;
    EXPECT_NE(beyond.err.find("見つかりません"), std::string::npos) << beyond.err;

    EXPECT_EQ(test::RunKirobuCli({"strokes", "澤田", "--table-only", "--data-dir", dir.path()}).out,
              "澤\t0\n田\t5\n");
}

// The report fills the boxes as the window does; --table-only fills them from the table alone.
TEST(ReportCommandStrokes, FillsBeyondTheTableUnlessTableOnly) {
    const test::TempDir dir("kirobu-no-kanji");  // no kanji data
    for (const char* name : {"総格.txt", "外格.txt", "地格.txt", "人格.txt", "天格.txt",
                             "家庭運.txt", "交際運.txt", "内運Ｂ.txt", "内運Ａ.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(kFixtureDir) / name, dir.File(name));
    }
    const std::vector<std::string> person = {"report", "--sei",      "澤田",    "--mei",
                                             "太郎",   "--sex",      "男",      "--age",
                                             "成人",   "--data-dir", dir.path()};
    std::vector<std::string> tableOnly = person;
    tableOnly.push_back("--table-only");
    // strokes prints 0 for 澤 here, but a report cannot be made with that count missing, so it
    // exits with 1.
    const CliRun refused = test::RunKirobuCli(tableOnly);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");

    const CliRun missing = test::RunKirobuCli(person);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("KanjiStrokes.txt"), std::string::npos) << missing.err;

    // Copied only now, since the two runs above depend on the file being absent.
    std::filesystem::copy_file(std::filesystem::path(kDataDir) / "KanjiStrokes.txt",
                               dir.File("KanjiStrokes.txt"));
    const CliRun filled = test::RunKirobuCli(person);
    EXPECT_EQ(filled.exitCode, 0) << filled.err;
    std::vector<std::string> typed = person;
    // Six boxes, three for the family name and three for the given name: 澤 16, 田 5, empty, 太 4, 郎
    // 9, empty.
    typed.insert(typed.end(), {"--strokes", "16,5,,4,9,"});
    EXPECT_EQ(filled.out, test::RunKirobuCli(typed).out);
    // Equal reports alone would not show that the count appears in them, so 16 is looked for too.
    EXPECT_NE(filled.out.find("16"), std::string::npos);
}

// Under --school kyu the boxes are filled with the old-form counts (typed counts still win) and
// the report says so in one line after the name header; nothing else changes.
TEST(ReportCommandStrokes, TheKyuSchoolFillsOldFormCountsAndSaysSo) {
    const test::TempDir dir("kirobu-kyu-report");
    for (const char* name : {"総格.txt", "外格.txt", "地格.txt", "人格.txt", "天格.txt",
                             "家庭運.txt", "交際運.txt", "内運Ｂ.txt", "内運Ａ.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(kFixtureDir) / name, dir.File(name));
    }
    for (const char* name : {"KanjiStrokes.txt", "KanjiStrokesKyu.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(kDataDir) / name, dir.File(name));
    }
    const auto report = [&dir](std::vector<std::string> more) {
        std::vector<std::string> args = {"report", "--sei",      "藤田",    "--mei",
                                         "一",     "--sex",      "男",      "--age",
                                         "成人",   "--data-dir", dir.path()};
        args.insert(args.end(), more.begin(), more.end());
        return test::RunKirobuCli(args);
    };
    const CliRun kyu = report({"--school", "kyu"});
    ASSERT_EQ(kyu.exitCode, 0) << kyu.err;
    // The expected text is the report for typed old-form counts (藤 21, 田 5, 一 1) without a school,
    // to which only the extra line is added.
    std::string expected = report({"--strokes", "21,5,,1,,"}).out;
    const std::string header = "　━━━━━━━━━━\r\n";
    // The header text includes its line end, so the insertion point is the start of the next line.
    const std::size_t afterHeader = expected.find(header) + header.size();
    expected.insert(afterHeader, "（画数は旧字体・康熙字典の数え方によります）\r\n");
    EXPECT_EQ(kyu.out, expected);
    // The line depends on the school, not on the filling: it appears even when every count is
    // typed.
    EXPECT_EQ(report({"--school", "kyu", "--strokes", "21,5,,1,,"}).out, expected);
    EXPECT_EQ(report({"--school", "shin"}).out, report({"--strokes", "18,5,,1,,"}).out);
}

}  // namespace
}  // namespace kirobu
