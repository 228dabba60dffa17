// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CandidateSelection.h"
#include "Enamdict.h"
#include "naming/AvoidList.h"
#include "naming/CandidateList.h"
#include "naming/KanaFold.h"
#include "support/CandidateEntries.h"
#include "support/CliRunner.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::MakeCandidate;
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
        ASSERT_EQ(fields.size(), 10u) << line;
        SCOPED_TRACE(line);
        const CliRun report = RunKirobuCli({"report", "--sei", sei, "--mei", fields[1], "--strokes",
                                            ReportStrokes(seiStrokes, fields[3]), "--sex", sex,
                                            "--age", age, "--data-dir", readings});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        EXPECT_EQ(std::vector<std::string>(fields.begin() + 4, fields.begin() + 9),
                  ReportColumns(report.out));
    }
}

// A data directory with a small candidate file and the kanji dictionary.
class CandidateDir {
public:
    CandidateDir() {
        // In the file's order: reading, then spelling.
        const std::vector<CandidateEntry> candidates = {
            MakeCandidate("悪太郎", "あくたろう", {11, 4, 9}, MaleBit),
            MakeCandidate("九雷", "くらい", {2, 13, 0}, UnknownSexBit),
            MakeCandidate("翔", "しょう", {12, 0, 0}, MaleBit),
            MakeCandidate("春子", "はるこ", {9, 3, 0}, FemaleBit),
            MakeCandidate("ハルト", "ハルト", {2, 2, 2}, MaleBit),
            MakeCandidate("春人", "はると", {9, 2, 0}, BothBits),
            MakeCandidate("治門", "はると", {8, 8, 0}, MaleBit),
            MakeCandidate("陽翔", "はると", {12, 12, 0}, FemaleBit),
            MakeCandidate("大翔", "ひろと", {3, 12, 0}, BothBits),
            MakeCandidate("斂", "れん", {17, 0, 0}, BothBits, 0),
        };
        const std::vector<KanjiEntry> kanji = {{"と", "斗", {4, 4}}, {"はる", "春", {9, 9}}};
        test::WriteFile(dir_.File("Candidates.bin"), FormatCandidateFile(candidates, kanji));
        test::WriteFile(dir_.File("AvoidKanji.txt"), "悪\n");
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
    // 治門 by hand: 本体 天 8 中吉, 人 13 中吉, 地 16 大吉, 総 24 中吉, 外 11 中吉, 社会 16 大吉,
    // 家庭 21 中吉, 内Ａ 11 中吉, 内Ｂ 13 中吉 = 20, and 吉配列 +2: 22, counted twice. Ａクラス
    // (8, 4, 7, 6): 外 14 -4, 天 12 -2, 人 11 +2, 地 13 +2, 総 25 +2, 社会 19 -4, 家庭 17 +1,
    // 内Ａ 15 +2, 内Ｂ 10 -2 = -3, e-o/o-e is 吉配列 +2: -1; Ｂ (3, 2, 4, 7): 10 -2, 5 +2,
    // 6 +2, 11 +2, 16 +3, 9 -2, 13 +2, 7 +1, 9 -2 = 6; Ｃ (5, 6, 2, 7): 12 -2, 11 +2, 8 +2,
    // 9 -2, 20 -4, 13 +2, 15 +2, 7 +1, 13 +2 = 3. 44 - 1 + 6 + 3 = 52. 悪太郎 is avoided, 九雷
    // has no sex and 斂 is not registrable.
    EXPECT_EQ(run.out,
              "52\t治門\tはると\t8,8,0\t13\t16\t11\t24\t吉配列\t辞書\n"
              "20\t大翔\tひろと\t3,12,0\t8\t15\t15\t23\t吉配列\t辞書\n"
              "13\t春人\tはると\t9,2,0\t14\t11\t5\t19\t吉配列\t辞書\n"
              "0\tハルト\tハルト\t2,2,2\t7\t6\t7\t14\t吉配列\t辞書\n"
              "-1\t翔\tしょう\t12,0,0\t6\t13\t15\t20\t吉配列\t辞書\n");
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
    // A whole reading also composes: 春斗 from 春 (はる) and 斗 (と).
    EXPECT_EQ(names({"--reading", "ハルト"}), "治門 春斗 春人 ハルト ");
    EXPECT_EQ(names({"--reading", "は*"}), "治門 春人 ハルト ");
    EXPECT_EQ(names({"--contains", "翔"}), "大翔 翔 ");
    EXPECT_EQ(names({"--length", "1"}), "翔 ");
    EXPECT_EQ(names({"--length", "3"}), "ハルト ");
    EXPECT_EQ(names({"--top", "2"}), "治門 大翔 ");
    EXPECT_EQ(names({"--reading", "はるこ"}), "");
    EXPECT_EQ(names({"--sex", "女"}), "大翔 陽翔 春人 春子 ");
    EXPECT_EQ(names({"--any-kanji", "--length", "1"}), "斂 翔 ");
    EXPECT_EQ(names({"--unknown-sex", "--length", "2"}), "治門 大翔 九雷 春人 ");
    EXPECT_EQ(names({"--reading", "あくたろう"}), "");

    // 未成年 changes the one-character name's grids; typed strokes replace the filled ones.
    const CliRun minor =
        Suggest({"--sei", "山田", "--sex", "男", "--age", "未成年", "--length", "1"});
    EXPECT_EQ(minor.out, "11\t翔\tしょう\t12,0,0\t5\t12\t15\t20\t－\t辞書\n");
    ExpectLinesMatchTheReport(minor.out, "山田", "3,5,", "男", "未成年");
    EXPECT_EQ(Suggest({"--sei", "山田", "--strokes", "3,5", "--sex", "男"}).out,
              Suggest({"--sei", "山田", "--sex", "男"}).out);
}

TEST_F(SuggestCommand, HeaderAndExplanationLines) {
    const CliRun run =
        Suggest({"--sei", "山田", "--sex", "男", "--top", "1", "--header", "--explain"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "点数\t名\t読み\t画数\t人格\t地格\t外格\t総格\t陰陽\t出典");
    EXPECT_EQ(lines[1], "52\t治門\tはると\t8,8,0\t13\t16\t11\t24\t吉配列\t辞書");
    EXPECT_EQ(lines[2],
              "  本体: 外格 11(中吉) +2、天格 8(中吉) +2、人格 13(中吉) +2、地格 16(大吉) +3、"
              "総格 24(中吉) +2、社会運 16(大吉) +3、家庭運 21(中吉) +2、内運Ａ 11(中吉) +2、"
              "内運Ｂ 13(中吉) +2、陰陽 吉配列 +2、計 22（2倍して 44）");
    EXPECT_TRUE(lines[3].starts_with("  Ａクラス: 外格 14(大凶) -4、")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with("、陰陽 吉配列 +2、計 -1")) << lines[3];
    EXPECT_TRUE(lines[4].ends_with("内運Ｂ 9(半凶) -2、計 6")) << lines[4];
    EXPECT_EQ(lines[6], "  点数: 44 - 1 + 6 + 3 = 52");
    // Without them the lines are the same, alone.
    EXPECT_EQ(Suggest({"--sei", "山田", "--sex", "男", "--top", "1"}).out, lines[1] + "\n");
}

TEST_F(SuggestCommand, RefusedInputPrintsItsMessageAndExits1) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--sei", "", "--sex", "男"}, "姓名の入力が正しくありません\n姓がありません\n"},
        {{"--sei", "山田山田", "--sex", "男"},
         "姓名の入力が正しくありません\n姓は全角３文字（６バイト）までです\n"},
        {{"--sei", "Ｘ", "--sex", "男"},
         "画数の入力が正しくありません\n姓の1文字目の画数がありません\n"},
        {{"--sei", "山田", "--strokes", "3,25", "--sex", "男"},
         "画数の入力が正しくありません\n姓の2文字目の画数は1～24です\n"},
        {{"--sei", "山田", "--strokes", "3,,5", "--sex", "男"},
         "画数の入力が正しくありません\n姓の2文字目の画数がないのに、姓の3文字目の画数があります"
         "\n"},
        {{"--sei", "小", "--strokes", "3,8", "--sex", "男"},
         "画数の入力が正しくありません\n姓に2文字目がないのに、2文字目の画数があります\n"},
        {{"--sei", "山田", "--strokes", "3", "--sex", "男"},
         "画数の入力が正しくありません\n姓の2文字目「田」の画数がありません\n"},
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
// and 男, the reading はると lists every registrable (m) or both-sex spelling once, each marked
// 辞書, and the spellings built from its kanji's readings, 陽翔 among them, marked 組み合わせ.
TEST(SuggestCommandOnEnamdict, HarutoListsTheDictionarysSpellingsAndComposedOnes) {
    const std::string enamdictPath = "/usr/share/edict/enamdict";
    if (!fs::exists(enamdictPath)) GTEST_SKIP() << "the enamdict package is not installed";
    std::ifstream in(enamdictPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const Expected<KanjiDictionary> kanji =
        LoadKanjiDictionary(std::string(KIROBU_SOURCE_DIR) + "/data/");
    ASSERT_TRUE(kanji.ok()) << kanji.message();
    std::size_t badLine = 0;
    const auto nameKanji = ParseNameKanji(test::ReadFile(KIROBU_NAME_KANJI).value_or(""), badLine);
    ASSERT_TRUE(nameKanji.has_value());
    const AvoidList avoid = AvoidList::Parse(
        test::ReadFile(std::string(KIROBU_SOURCE_DIR) + "/data/AvoidKanji.txt").value_or(""));
    std::vector<EnamdictEntry> entries;
    for (const std::string& line : Split(DecodeEucJp(bytes.str()), '\n')) {
        auto entry = ParseEnamdictLine(line);
        if (entry && FoldToHiragana(entry->reading) == "はると") entries.push_back(*entry);
    }
    // Each registrable spelling of the dictionary for a boy, without the avoided ones: those it
    // calls male or both, and with --unknown-sex those whose sex it does not tell.
    std::multiset<std::string> male, unknown;
    for (const CandidateEntry& c : SelectCandidates(entries, &*kanji, CodePointsOf(*nameKanji))) {
        if ((c.flags & RegistrableFlag) == 0 || avoid.Contains(c.name)) continue;
        if ((c.sexes & MaleBit) != 0) male.insert(c.name);
        if (c.sexes == UnknownSexBit) unknown.insert(c.name);
    }
    ASSERT_GE(male.size(), 3u);
    ASSERT_GT(unknown.size(), 10u);

    for (const bool withUnknown : {false, true}) {
        SCOPED_TRACE(withUnknown ? "--unknown-sex" : "default");
        std::vector<std::string> args{"suggest",   "--sei",  "山田",       "--sex",           "男",
                                      "--reading", "はると", "--data-dir", KIROBU_PROGRAM_DIR};
        if (withUnknown) args.push_back("--unknown-sex");
        const CliRun run = RunKirobuCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::multiset<std::string> fromDictionary;
        std::set<std::string> composed;
        for (const std::string& line : Split(run.out, '\n')) {
            const std::vector<std::string> fields = Split(line, '\t');
            ASSERT_EQ(fields.size(), 10u);
            if (fields[9] == "辞書") {
                fromDictionary.insert(fields[1]);
            } else {
                EXPECT_EQ(fields[9], "組み合わせ");
                EXPECT_TRUE(composed.insert(fields[1]).second) << fields[1];
            }
        }
        std::multiset<std::string> expected = male;
        if (withUnknown) expected.insert(unknown.begin(), unknown.end());
        EXPECT_EQ(fromDictionary, expected);
        EXPECT_TRUE(composed.contains("陽翔"));
        for (const std::string& name : composed) EXPECT_FALSE(expected.contains(name)) << name;
        // Without --unknown-sex, a spelling the dictionary gives no sex is offered as built.
        EXPECT_EQ(composed.contains("春人"), !withUnknown);
        // A sample of the lines against the report.
        std::string sample;
        for (const std::string& line : Split(run.out, '\n')) {
            if (sample.size() < 1500) sample += line + "\n";
        }
        ExpectLinesMatchTheReport(sample, "山田", "3,5,", "男", "成人");
    }

    // Names of the avoid list are never offered, whatever else is asked.
    for (const char* reading : {"あくたろう", "えんこう"}) {
        const CliRun avoided =
            RunKirobuCli({"suggest", "--sei", "佐藤", "--sex", "男", "--reading", reading,
                          "--any-kanji", "--unknown-sex", "--data-dir", KIROBU_PROGRAM_DIR});
        EXPECT_EQ(avoided.exitCode, 0);
        for (const char* name : {"悪太郎", "猿幸"}) {
            EXPECT_EQ(avoided.out.find(std::string("\t") + name + "\t"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kirobu
