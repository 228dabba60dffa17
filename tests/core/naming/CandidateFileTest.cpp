#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "naming/CandidateList.h"
#include "naming/Enamdict.h"
#include "naming/KanaFold.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

struct LineCase {
    const char* name;
    const char* line;
    const char* headword;
    const char* reading;
    std::uint8_t sexes;
    bool surname;
};

TEST(Enamdict, ReadsSpellingReadingAndTheSexAndSurnameTags) {
    const LineCase cases[] = {
        {"female", "春子 [はるこ] /(f) Haruko/", "春子", "はるこ", FemaleBit, false},
        {"male", "太郎 [たろう] /(m) Tarou/", "太郎", "たろう", MaleBit, false},
        {"given name of either sex", "春人 [はると] /(g) Haruto/", "春人", "はると", BothBits,
         false},
        {"m and f together", "薫 [かおる] /(m,f) Kaoru/", "薫", "かおる", BothBits, false},
        {"surname and female", "千里 [ちさと] /(f,s) Chisato/", "千里", "ちさと", FemaleBit, true},
        {"later sense", "ＡＢ [えーびー] /(s) Ab/(m) Abe/", "ＡＢ", "えーびー", MaleBit, true},
        {"surname only", "山田 [やまだ] /(s) Yamada/", "山田", "やまだ", 0, true},
        {"unclassified", "温人 [はると] /(u) Haruto/", "温人", "はると", 0, false},
        {"place", "東京 [とうきょう] /(p) Tokyo/", "東京", "とうきょう", 0, false},
        {"kana alone reads as written", "さくら /(f) Sakura/", "さくら", "さくら", FemaleBit,
         false},
        {"CR line end", "香 [かおり] /(f) Kaori/\r", "香", "かおり", FemaleBit, false},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = ParseEnamdictLine(c.line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->headword, c.headword);
        EXPECT_EQ(entry->reading, c.reading);
        EXPECT_EQ(entry->sexes, c.sexes);
        EXPECT_EQ(entry->surname, c.surname);
    }
}

TEST(Enamdict, DecodesEucJpWithJisX0212AndMarksBadBytes) {
    EXPECT_EQ(DecodeEucJp("\xBD\xD5\xBF\xCD [\xA4\xCF\xA4\xEB\xA4\xC8]"), "春人 [はると]");
    EXPECT_EQ(DecodeEucJp("Ichir\x8F\xAB\xD7"), "Ichirō");
    EXPECT_EQ(DecodeEucJp("a\xFF"
                          "b\xBD"),
              "a\uFFFDb\uFFFD");
}

TEST(Enamdict, LinesThatAreNoEntryGiveNothing) {
    for (const char* line : {"", " [あ] /(f) A/", "春子 [はるこ]", "春子 [] /(f) X/", "春子"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(ParseEnamdictLine(line).has_value());
    }
    // The file's first line names the dictionary and tags nothing.
    const auto header = ParseEnamdictLine(
        "　？？？ /ENAMDICT - Japanese Proper Name Dictionary File/Copyright Electronic "
        "Dictionary Research & Development Group - 2019/Created: 2021-02-03/");
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->sexes, 0);
}

EnamdictEntry Entry(const char* headword, const char* reading, std::uint8_t sexes) {
    return {headword, reading, sexes};
}

// The program's kanji dictionary, for the counts beyond the table.
const KanjiDictionary& Kanji() {
    static const Expected<KanjiDictionary> load =
        LoadKanjiDictionary(std::string(KIROBU_SOURCE_DIR) + "/data/");
    EXPECT_TRUE(load.ok()) << load.message();
    return *load;
}

TEST(SelectCandidates, KeepsCountableGivenNamesOfOneToThreeCharactersOnce) {
    const std::vector<EnamdictEntry> entries = {
        Entry("春人", "はると", MaleBit),
        Entry("春人", "はると", FemaleBit),        // the same spelling and reading: one candidate
        Entry("春人", "はるひと", MaleBit),        // another reading: a candidate of its own
        Entry("山田", "やまだ", 0),                // no given name
        Entry("波留人", "はると", BothBits),       // three characters
        Entry("亜由美子", "あゆみこ", FemaleBit),  // four characters
        Entry("Ｋ", "けー", FemaleBit),            // no stroke count
        Entry("ＡＢ", "えーびー", MaleBit),        // no stroke count
        Entry("ハル", "ハル", FemaleBit),          // katakana reading
        Entry("春兎", "はると", MaleBit),          // 兎 counted by the kanji dictionary
        Entry("俠子", "きょうこ", FemaleBit),      // 俠 has a count but no CP932 code
        Entry("々子", "ここ", FemaleBit),          // a repeat mark with nothing before it
    };
    const std::vector<Candidate> candidates = SelectCandidates(entries, &Kanji());
    ASSERT_EQ(candidates.size(), 5u);
    // Reading in kana order (ハル folds to はる), then spelling.
    EXPECT_EQ(candidates[0], (Candidate{"ハル", "ハル", "はる", {2, 2, 0}, FemaleBit}));
    EXPECT_EQ(candidates[1], (Candidate{"春人", "はると", "はると", {9, 2, 0}, BothBits}));
    EXPECT_EQ(candidates[2], (Candidate{"春兎", "はると", "はると", {9, 8, 0}, MaleBit}));
    EXPECT_EQ(candidates[3], (Candidate{"波留人", "はると", "はると", {8, 10, 2}, BothBits}));
    EXPECT_EQ(candidates[4], (Candidate{"春人", "はるひと", "はるひと", {9, 2, 0}, MaleBit}));

    // The table alone does not count 兎.
    EXPECT_TRUE(SelectCandidates({Entry("春兎", "はると", MaleBit)}, nullptr).empty());
}

TEST(CandidateFile, WritesAndReadsBackEveryField) {
    const std::vector<Candidate> candidates = {
        {"ハル", "ハル", "はる", {2, 2, 0}, FemaleBit},
        {"春人", "はると", "はると", {9, 2, 0}, BothBits},
        {"翔", "しょう", "しょう", {12, 0, 0}, MaleBit},
    };
    std::vector<Candidate> sorted = candidates;
    std::sort(sorted.begin(), sorted.end(), NameOrderLess);
    const std::string text = FormatCandidateFile(sorted);
    EXPECT_NE(text.find("EDRDG"), std::string::npos);
    EXPECT_NE(text.find("CC BY-SA 4.0"), std::string::npos);
    EXPECT_NE(text.find("\n春人\tはると\tg\t9,2\n"), std::string::npos);
    EXPECT_NE(text.find("\n翔\tしょう\tm\t12\n"), std::string::npos);

    const Expected<std::vector<Candidate>> load = ParseCandidateFile(text);
    ASSERT_TRUE(load.ok()) << load.message();
    EXPECT_EQ(*load, sorted);
}

TEST(CandidateFile, ReordersAFileOutOfOrder) {
    const Expected<std::vector<Candidate>> load =
        ParseCandidateFile("翔\tしょう\tm\t12\n春人\tはると\tg\t9,2\n");
    ASSERT_TRUE(load.ok());
    ASSERT_EQ(load->size(), 2u);
    EXPECT_EQ((*load)[0].name, "翔");  // しょう before はると
    EXPECT_EQ((*load)[1].name, "春人");
}

TEST(CandidateFile, AMalformedLineFailsTheWholeFileNamingTheLine) {
    const char* bad[] = {
        "春人\tはると\tg\n",        // no strokes
        "春人\tはると\tx\t9,2\n",   // unknown sex
        "春人\tはると\tg\t9\n",     // one count for two characters
        "春人\tはると\tg\t9,25\n",  // count out of range
        "春人\tはると\tg\t9,2a\n",  // not a number
        "\tはると\tg\t9\n",         // no name
        "春人\t\tg\t9,2\n",         // no reading
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const Expected<std::vector<Candidate>> load =
            ParseCandidateFile(std::string("# header\n翔\tしょう\tm\t12\n") + line);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.message(),
                  "名前の候補のファイル「Candidates.txt」の 3 行目が正しくありません");
    }
}

// A missing, special or empty candidate file is a message naming it, never a wait or silence.
TEST(CandidateFile, AnUnreadableFileIsAMessageNamingIt) {
    const test::TempDir dir;
    const std::string path = dir.File("Candidates.txt");
    const struct {
        const char* name;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"missing", [] {}, "名前の候補のファイルを開けませんでした。"},
        {"fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "通常のファイルではない"},
        {"directory", [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }, "通常のファイルではない"},
        {"empty", [&] { test::WriteFile(path, ""); }, "候補が1件もありません"},
        {"comments-only", [&] { test::WriteFile(path, "# header\n"); }, "候補が1件もありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const Expected<std::vector<Candidate>> load = LoadCandidates(dir.path());
        std::filesystem::remove_all(path);
        ASSERT_FALSE(load.ok());
        EXPECT_NE(load.message().find(c.says), std::string::npos) << load.message();
        EXPECT_NE(load.message().find(path), std::string::npos) << load.message();
    }
}

TEST(KanaFold, FoldsKatakanaOnly) {
    EXPECT_EQ(FoldToHiragana("ハルト"), "はると");
    EXPECT_EQ(FoldToHiragana("ヴァヶヽヾー春"), "ゔぁゖゝゞー春");
    EXPECT_TRUE(IsKanaText("はるトー"));
    EXPECT_FALSE(IsKanaText("はる人"));
    EXPECT_FALSE(IsKanaText("haru"));
    EXPECT_FALSE(IsKanaText(""));
}

}  // namespace
}  // namespace kirobu
