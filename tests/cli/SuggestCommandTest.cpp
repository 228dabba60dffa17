#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "naming/CandidateList.h"
#include "naming/CandidateStrokes.h"
#include "naming/Enamdict.h"
#include "naming/KanaFold.h"
#include "platform/Cp932.h"
#include "support/CliRunner.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunKirobuCli;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

// The level-0 values of 人格, 地格, 外格, 総格 and the 本体 yin-yang verdict of a report, as
// suggest prints them.
std::vector<std::string> ReportColumns(const std::string& report) {
    std::vector<std::string> columns;
    for (const char* label : {"人　格　", "地　格　", "外　格　", "総　格　"}) {
        const std::size_t at = report.find(std::string("\r\n") + label);
        const std::size_t from = at + 2 + std::string(label).size();
        std::string cell = report.substr(from, report.find("\r\n", from) - from);
        cell = cell.substr(cell.find_first_not_of(' '));
        columns.push_back(cell.substr(0, cell.find_first_not_of("0123456789")));
    }
    std::string verdict = "－";
    for (const char* name : {"吉配列", "半凶半吉配列", "凶配列"}) {
        if (report.find(std::string("本体の陰陽の配列は") + name + "です") != std::string::npos) {
            verdict = name;
        }
    }
    columns.push_back(verdict);
    return columns;
}

// The report's stroke boxes for a suggested line: the family's and the candidate's counts, an
// absent character's box left empty.
std::string ReportStrokes(const std::string& seiStrokes, const std::string& meiStrokes) {
    std::string boxes = seiStrokes;
    for (const std::string& count : Split(meiStrokes, ','))
        boxes += "," + (count == "0" ? "" : count);
    return boxes;
}

// Each suggested line's grids are those of `kirobu-cli report` for the same name and counts.
void ExpectLinesMatchTheReport(const std::string& out, const std::string& sei,
                               const std::string& seiStrokes, const char* sex, const char* age) {
    const std::string readings = std::string(KIROBU_TEST_DATA_DIR) + "/report";
    for (const std::string& line : Split(out, '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        ASSERT_EQ(fields.size(), 9u) << line;
        SCOPED_TRACE(line);
        const CliRun report = RunKirobuCli({"report", "--sei", sei, "--mei", fields[1], "--strokes",
                                            ReportStrokes(seiStrokes, fields[3]), "--sex", sex,
                                            "--age", age, "--data-dir", readings});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        EXPECT_EQ(std::vector<std::string>(fields.begin() + 4, fields.end()),
                  ReportColumns(report.out));
    }
}

// A data directory with a small candidate file and the kanji dictionary.
class CandidateDir {
public:
    CandidateDir() {
        std::vector<Candidate> candidates = {
            {"春人", "はると", "はると", {9, 2, 0}, BothBits},
            {"治門", "はると", "はると", {8, 8, 0}, MaleBit},
            {"ハルト", "ハルト", "はると", {2, 2, 2}, MaleBit},
            {"陽翔", "はると", "はると", {12, 12, 0}, FemaleBit},
            {"翔", "しょう", "しょう", {12, 0, 0}, MaleBit},
            {"春子", "はるこ", "はるこ", {9, 3, 0}, FemaleBit},
            {"大翔", "ひろと", "ひろと", {3, 12, 0}, BothBits},
        };
        std::sort(candidates.begin(), candidates.end(), NameOrderLess);
        test::WriteFile(dir_.File("Candidates.txt"), FormatCandidateFile(candidates));
        fs::copy_file(std::string(KIROBU_SOURCE_DIR) + "/data/KanjiStrokes.txt",
                      dir_.File("KanjiStrokes.txt"));
    }
    const std::string& path() const { return dir_.path(); }

private:
    test::TempDir dir_{"kirobu-suggest"};
};

class SuggestCommand : public ::testing::Test {
protected:
    CliRun Suggest(std::vector<std::string> args) {
        args.insert(args.begin(), "suggest");
        args.insert(args.end(), {"--data-dir", dir_.path()});
        return RunKirobuCli(args);
    }
    CandidateDir dir_;
};

TEST_F(SuggestCommand, PrintsOneTabSeparatedLineACandidateInRankingOrder) {
    const CliRun run = Suggest({"--sei", "山田", "--sex", "男"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // 治門 by hand: 天 8 中吉, 人 13 中吉, 地 16 大吉, 総 24 中吉, 外 11 中吉, 社会 16 大吉,
    // 家庭 21 中吉, 内Ａ 11 中吉, 内Ｂ 13 中吉 = 20, and 吉配列 +2.
    EXPECT_EQ(run.out,
              "22\t治門\tはると\t8,8,0\t13\t16\t11\t24\t吉配列\n"
              "14\t大翔\tひろと\t3,12,0\t8\t15\t15\t23\t吉配列\n"
              "5\t翔\tしょう\t12,0,0\t6\t13\t15\t20\t吉配列\n"
              "4\tハルト\tハルト\t2,2,2\t7\t6\t7\t14\t吉配列\n"
              "3\t春人\tはると\t9,2,0\t14\t11\t5\t19\t吉配列\n");
    ExpectLinesMatchTheReport(run.out, "山田", "3,5,", "男", "成人");
}

TEST_F(SuggestCommand, FiltersAsTheOptionsSay) {
    auto names = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"--sei", "山田"};
        args.insert(args.end(), more.begin(), more.end());
        if (std::find(args.begin(), args.end(), "--sex") == args.end()) {
            args.insert(args.end(), {"--sex", "男"});
        }
        const CliRun run = Suggest(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::string list;
        for (const std::string& line : Split(run.out, '\n')) list += Split(line, '\t')[1] + " ";
        return list;
    };
    EXPECT_EQ(names({"--reading", "ハルト"}), "治門 ハルト 春人 ");
    EXPECT_EQ(names({"--reading", "は*"}), "治門 ハルト 春人 ");
    EXPECT_EQ(names({"--contains", "翔"}), "大翔 翔 ");
    EXPECT_EQ(names({"--length", "1"}), "翔 ");
    EXPECT_EQ(names({"--length", "3"}), "ハルト ");
    EXPECT_EQ(names({"--no-kyo"}), "治門 大翔 ");
    EXPECT_EQ(names({"--top", "2"}), "治門 大翔 ");
    EXPECT_EQ(names({"--reading", "はるこ"}), "");
    EXPECT_EQ(names({"--sex", "女"}), "大翔 陽翔 春人 春子 ");

    // 未成年 changes the one-character name's grids; typed strokes replace the filled ones.
    const CliRun minor =
        Suggest({"--sei", "山田", "--sex", "男", "--age", "未成年", "--length", "1"});
    EXPECT_EQ(minor.out, "6\t翔\tしょう\t12,0,0\t5\t12\t15\t20\t－\n");
    ExpectLinesMatchTheReport(minor.out, "山田", "3,5,", "男", "未成年");
    EXPECT_EQ(Suggest({"--sei", "山田", "--strokes", "3,5", "--sex", "男"}).out,
              Suggest({"--sei", "山田", "--sex", "男"}).out);
}

TEST_F(SuggestCommand, RefusedInputPrintsItsMessageAndExits1) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--sei", "", "--sex", "男"}, "姓名の入力が正しくありません\n"},
        {{"--sei", "山田山田", "--sex", "男"}, "姓名の入力が正しくありません\n"},
        {{"--sei", "Ｘ", "--sex", "男"}, "画数の入力が正しくありません\n"},
        {{"--sei", "山田", "--strokes", "3,25", "--sex", "男"}, "画数の入力が正しくありません\n"},
        {{"--sei", "山田", "--strokes", "3,,5", "--sex", "男"}, "画数の入力が正しくありません\n"},
        {{"--sei", "山田", "--sex", "男", "--reading", "haruto"},
         "読みはひらがなかカタカナで入力してください（前方一致は末尾に＊）\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = Suggest(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
    const CliRun noCandidates = RunKirobuCli({"suggest", "--sei", "山田", "--strokes", "3,5",
                                              "--sex", "男", "--data-dir", "/nonexistent-kirobu"});
    EXPECT_EQ(noCandidates.exitCode, 1);
    EXPECT_NE(noCandidates.err.find("名前の候補のファイルを開けませんでした。"), std::string::npos);
    EXPECT_EQ(noCandidates.out, "");
    // Without --strokes a family name beyond the table is counted with the kanji dictionary.
    EXPECT_EQ(Suggest({"--sei", "髙田", "--sex", "男", "--top", "1"}).exitCode, 0);
    fs::remove(dir_.path() + "KanjiStrokes.txt");
    EXPECT_EQ(Suggest({"--sei", "山田", "--sex", "男", "--top", "1"}).exitCode, 0);
    const CliRun noKanji = Suggest({"--sei", "髙田", "--sex", "男"});
    EXPECT_EQ(noKanji.exitCode, 1);
    EXPECT_NE(noKanji.err.find("表にない漢字の画数を補う辞書を読めませんでした。"),
              std::string::npos);
    EXPECT_EQ(noKanji.out, "");

    for (std::vector<std::string> usage :
         {std::vector<std::string>{"--sei", "山田"},
          {"--sei", "山田", "--sex", "男性"},
          {"--sei", "山田", "--sex", "男", "--length", "4"},
          {"--sei", "山田", "--sex", "男", "--top", "0"},
          {"--sei", "山田", "--sex", "男", "--strokes", "1,2,3,4"}}) {
        EXPECT_EQ(Suggest(usage).exitCode, 2);
    }
}

// The program's own candidate file, made from the installed ENAMDICT by the build: for 山田
// and 男, the reading はると lists every countable (m)/(g) spelling exactly once.
TEST(SuggestCommandOnEnamdict, HarutoListsEveryCountableMaleSpellingOnce) {
    const std::string enamdictPath = "/usr/share/edict/enamdict";
    if (!fs::exists(enamdictPath)) GTEST_SKIP() << "the enamdict package is not installed";
    std::ifstream in(enamdictPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const Expected<KanjiDictionary> kanji =
        LoadKanjiDictionary(std::string(KIROBU_SOURCE_DIR) + "/data/");
    ASSERT_TRUE(kanji.ok()) << kanji.message();
    std::multiset<std::string> expected;
    std::set<std::string> seen;
    for (const std::string& line : Split(DecodeEucJp(bytes.str()), '\n')) {
        const auto entry = ParseEnamdictLine(line);
        if (!entry || FoldToHiragana(entry->reading) != "はると" || (entry->sexes & MaleBit) == 0 ||
            !CandidateStrokes(entry->headword, &*kanji) || !EncodeCp932(entry->headword).ok ||
            !seen.insert(entry->headword + entry->reading).second) {
            continue;
        }
        expected.insert(entry->headword);
    }
    ASSERT_GT(expected.size(), 10u);

    const CliRun run = RunKirobuCli({"suggest", "--sei", "山田", "--sex", "男", "--reading",
                                     "はると", "--data-dir", KIROBU_PROGRAM_DIR});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::multiset<std::string> listed;
    int previousScore = 1000;
    for (const std::string& line : Split(run.out, '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        listed.insert(fields[1]);
        EXPECT_LE(std::stoi(fields[0]), previousScore) << line;
        previousScore = std::stoi(fields[0]);
    }
    EXPECT_EQ(listed, expected);
    ExpectLinesMatchTheReport(run.out, "山田", "3,5,", "男", "成人");
}

}  // namespace
}  // namespace kirobu
