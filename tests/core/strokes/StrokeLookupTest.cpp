// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Utf8.h"
#include "strokes/GetKakusu.h"
#include "strokes/StrokeGroup.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {

// Prints a stroke count with its source in test failures, then tests how the characters of a name
// are counted. The built-in table answers first, and a dictionary loaded from text files adds
// further kanji and switches on the rules for kana and repeat marks. Under the Kyu school old-form
// counts go before the table, and characters without one are counted as under Shin. Each result
// carries its source, so a right number reached by the wrong rule still fails. The last tests
// cover parsing, loading and the messages for unusable data files.
void PrintTo(const StrokeCount& count, std::ostream* out) {
    *out << count.strokes << " " << StrokeSourceName(count.source);
}

namespace {

// The data file the program ships, as the build copies it beside the programs.
const KanjiDictionary& ShippedDictionary() {
    // The static keeps the load result alive until the program ends, so the returned reference
    // stays valid and the file is parsed once for all tests that use it.
    static const Expected<KanjiDictionary> load = LoadKanjiDictionary(KIROBU_SOURCE_DIR "/data/");
    return *load;
}

// One case for each way a character can get its count. Voicing adds to the base kana, so が is 3 +
// 2 = 5, and ゞ adds 2 to the kana before it, so after す with 3 it gives 5. Characters that no rule
// covers stay in the result with 0 and None, which keeps the positions in step with the name.
TEST(LookupStrokes, CountsCharactersBeyondTheTable) {
    using S = StrokeSource;
    const struct {
        const char* name;
        const char* what;
        std::vector<StrokeCount> counts;
    } cases[] = {
        {"澤", "old form from the kanji dictionary", {{16, S::Kanji}}},
        {"齋", "old form", {{17, S::Kanji}}},
        {"髙", "CP932 extension, count of its standard form 高", {{10, S::Kanji}}},
        {"﨑", "CP932 extension held by the dictionary", {{12, S::Kanji}}},
        {"\uFA12", "compatibility ideograph U+FA12 counts as U+6674", {{12, S::Kanji}}},
        {"佐々木",
         "々 repeats the character before",
         {{7, S::Table}, {7, S::Repeat}, {4, S::Table}}},
        {"々木", "a leading 々 stays 0", {{0, S::None}, {4, S::Table}}},
        {"奈々々", "a repeat of a repeat", {{8, S::Table}, {8, S::Repeat}, {8, S::Repeat}}},
        {"が", "dakuten: か + 2", {{5, S::Kana}}},
        {"ぱ", "handakuten: は + 1", {{5, S::Kana}}},
        {"ヴ", "ウ + 2", {{5, S::Kana}}},
        {"ゃ", "small kana as full size", {{3, S::Kana}}},
        {"ー", "long vowel mark", {{1, S::Kana}}},
        {"ヶ", "as ケ", {{3, S::Kana}}},
        {"〆", "own count", {{2, S::Kana}}},
        {"ヸ", "ヰ + 2", {{6, S::Kana}}},
        {"みすゞ",
         "ゞ repeats the kana before, voiced",
         {{3, S::Table}, {3, S::Table}, {5, S::Repeat}}},
        {"Aa1", "Latin letters and digits", {{0, S::None}, {0, S::None}, {0, S::None}}},
        {"😀", "emoji", {{0, S::None}}},
        {"ｱ", "half-width katakana", {{0, S::None}}},
        {"\xFF", "a malformed byte", {{0, S::None}}},
        {"", "empty name", {}},
    };
    // Stops at once if the shipped data did not load in full, instead of failing case by case
    // below.
    ASSERT_GT(ShippedDictionary().size(), 13000u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LookupStrokes(c.name, &ShippedDictionary()), c.counts) << c.name;
    }
}

TEST(LookupStrokes, EveryTableCharacterKeepsItsTableCount) {
    for (std::string_view group : StrokeGroup) {
        for (std::string_view character : SplitCharacters(group)) {
            // The expected count comes from GetKakusu, so this test checks precedence and source,
            // not the numbers in the table.
            const StrokeCount expected{GetKakusu(character), StrokeSource::Table};
            // After a character and after a repeat mark too: the table always answers first.
            const std::string afterMark = "々" + std::string(character);
            EXPECT_EQ(LookupStrokes(character, &ShippedDictionary()).at(0), expected) << character;
            // The leading mark takes index 0, so the character under test is at index 1.
            EXPECT_EQ(LookupStrokes(afterMark, &ShippedDictionary()).at(1), expected) << character;
        }
    }
}

// A null dictionary switches off the kana and repeat rules too, not only the extra kanji: 佐々木
// gives 7, 0, 4 instead of 7, 7, 4.
TEST(LookupStrokes, WithoutTheDictionaryAnswersAsTheTableAlone) {
    for (const char* name : {"佐々木", "澤田", "がっこう", "ゞ", "山田"}) {
        const auto characters = SplitCharacters(name);
        const auto counts = LookupStrokes(name, nullptr);
        // The loop below indexes both lists with one counter, so a difference in length has to end
        // the test here.
        ASSERT_EQ(counts.size(), characters.size()) << name;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const std::int16_t table = GetKakusu(characters[i]);
            EXPECT_EQ(counts[i].strokes, table) << name << " " << i;
            EXPECT_EQ(counts[i].source, table > 0 ? StrokeSource::Table : StrokeSource::None);
        }
    }
}

// An empty dictionary is not the same as a null one. 澤 stays 0 for lack of an entry, yet 々 still
// repeats the 7 before it and が still counts 5.
TEST(LookupStrokes, AnEmptyDictionaryStillAppliesTheKanaAndRepeatRules) {
    const KanjiDictionary empty;
    const std::vector<StrokeCount> expected = {{0, StrokeSource::None},
                                               {7, StrokeSource::Table},
                                               {7, StrokeSource::Repeat},
                                               {5, StrokeSource::Kana}};
    EXPECT_EQ(LookupStrokes("澤佐々が", &empty), expected);
}

// A dictionary with a few old-form counts: 沢 and 澤 counted as 17, 辺 as 22, 龜 left undecided.
KanjiDictionary KyuFixture() {
    KanjiDictionary dictionary;
    std::size_t badLine = 0;
    EXPECT_TRUE(KanjiDictionary::Parse("澤\t16\n龜\t16\n", dictionary, badLine));
    // ParseKyu adds to the dictionary already filled by Parse, so the modern and old-form counts
    // are held side by side. A line holds the character, its count and optionally a third field. A
    // question mark in place of the count marks the character undecided.
    EXPECT_TRUE(dictionary.ParseKyu(
        "# old forms\n沢\t17\t澤\n澤\t17\n辺\t22\t邊\n龜\t?\tno single old form\n", badLine));
    return dictionary;
}

// Only characters with an old-form count change: 渡 keeps the table's 12 while 辺 becomes 22. A
// repeat mark copies whatever count the character before it received, old form included. In the
// last case ゞ follows が with 5 and adds 2 again, giving 7. An undecided character keeps its modern
// count but is marked by its source.
TEST(LookupStrokes, TheKyuSchoolCountsOldFormsFirstAndTheRestAsShin) {
    using S = StrokeSource;
    const KanjiDictionary kyu = KyuFixture();
    const struct {
        const char* name;
        const char* what;
        std::vector<StrokeCount> counts;
    } cases[] = {
        {"沢", "a table character takes its old-form count", {{17, S::Kyu}}},
        {"澤", "beyond the table too", {{17, S::Kyu}}},
        {"渡辺",
         "a character without an old-form count keeps the table's",
         {{12, S::Table}, {22, S::Kyu}}},
        {"辺々", "a repeat mark repeats the old-form count", {{22, S::Kyu}, {22, S::Repeat}}},
        {"龜", "undecided: the modern count, marked", {{16, S::KyuUndecided}}},
        {"がゞ", "kana rules as under Shin", {{5, S::Kana}, {7, S::Repeat}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LookupStrokes(c.name, &kyu, CountingSchool::Kyu), c.counts) << c.name;
        // The same dictionary under Shin counts as though it had no old-form counts.
        KanjiDictionary shinOnly;
        std::size_t badLine = 0;
        ASSERT_TRUE(KanjiDictionary::Parse("澤\t16\n龜\t16\n", shinOnly, badLine));
        EXPECT_EQ(LookupStrokes(c.name, &kyu, CountingSchool::Shin),
                  LookupStrokes(c.name, &shinOnly, CountingSchool::Shin))
            << c.name;
    }
    // Without old-form counts (or without any dictionary) Kyu falls back to the Shin counting.
    EXPECT_EQ(LookupStrokes("沢澤", &ShippedDictionary(), CountingSchool::Kyu),
              LookupStrokes("沢澤", &ShippedDictionary()));
    EXPECT_EQ(LookupStrokes("沢澤", nullptr, CountingSchool::Kyu), LookupStrokes("沢澤", nullptr));
}

// The shipped data loaded for the 旧字体 school.
const KanjiDictionary& ShippedKyuDictionary() {
    // A separate load from the one above, because the old-form file is read only when Kyu is
    // requested. The other dictionary therefore has no old-form counts.
    static const Expected<KanjiDictionary> load =
        LoadKanjiDictionary(KIROBU_SOURCE_DIR "/data/", CountingSchool::Kyu);
    return *load;
}

// Counts the same characters under both schools from one loaded dictionary. For 藤, replacing a
// radical of 3 strokes by its full form of 6 takes 18 to 21.
TEST(LookupStrokes, BothSchoolsCountWellKnownCharactersFromTheShippedData) {
    const struct {
        const char* characters;
        std::vector<std::int16_t> shin;
        std::vector<std::int16_t> kyu;
        const char* what;
    } cases[] = {
        {"藤花菜", {18, 7, 11}, {21, 10, 14}, "艹 as 艸 6"},
        {"澤渡", {16, 12}, {17, 13}, "氵 as 水 4"},
        {"沢", {7}, {17}, "old form 澤"},
        {"辺邊", {5, 19}, {22, 22}, "old form 邊, 辶 as 辵 7"},
        {"広桜国学", {5, 10, 8, 8}, {15, 21, 11, 16}, "old forms 廣 櫻 國 學"},
        {"陽", {12}, {17}, "阝 on the left as 阜 8"},
        {"郎", {9}, {14}, "old form 郞, 阝 on the right as 邑 7"},
        {"四九十", {5, 2, 2}, {4, 9, 10}, "numerals by their value"},
        {"山田佐", {3, 5, 7}, {3, 5, 7}, "nothing to expand"},
        {"泰", {10}, {10}, "氺 is written with more strokes than 水: it adds nothing"},
    };
    // Drops the sources so that the table above can list bare numbers. The sources are checked
    // separately for Kyu.
    auto strokes = [](const std::vector<StrokeCount>& counts) {
        std::vector<std::int16_t> values;
        for (const StrokeCount& count : counts) values.push_back(count.strokes);
        return values;
    };
    // A failed read of the old-form file still gives a usable dictionary with modern counts, so a
    // successful load alone would not show that this data is present.
    ASSERT_TRUE(ShippedKyuDictionary().HasKyu());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Asks for the default school on the dictionary that also holds old-form counts, which
        // shows that loading them does not change the modern answer.
        EXPECT_EQ(strokes(LookupStrokes(c.characters, &ShippedKyuDictionary())), c.shin);
        const auto kyu = LookupStrokes(c.characters, &ShippedKyuDictionary(), CountingSchool::Kyu);
        EXPECT_EQ(strokes(kyu), c.kyu);
        // This includes characters whose count is the same in both schools: 山 gives 3 either way,
        // but here the 3 must come from the old-form data and not from a fallback to the table.
        for (const StrokeCount& count : kyu) EXPECT_EQ(count.source, StrokeSource::Kyu);
    }
    // 浜: KANJIDIC2 names 濱, but the KangXi dictionary holds 浜 itself and Unihan names no old
    // form, so the data leaves it undecided at its modern count.
    EXPECT_EQ(LookupStrokes("浜", &ShippedKyuDictionary(), CountingSchool::Kyu).at(0),
              (StrokeCount{10, StrokeSource::KyuUndecided}));
}

// Under Shin the data is needed only when a character is outside the table. Under Kyu even 山田
// needs it, because a table character may have a different old-form count. Empty text has nothing
// to count in either school.
TEST(NeedsBeyondTable, UnderKyuEveryNonEmptyTextNeedsTheData) {
    EXPECT_FALSE(NeedsBeyondTable("山田"));
    EXPECT_TRUE(NeedsBeyondTable("澤田"));
    EXPECT_TRUE(NeedsBeyondTable("山田", CountingSchool::Kyu));
    EXPECT_FALSE(NeedsBeyondTable("", CountingSchool::Kyu));
}

// Tokens must match exactly. Another letter case or a trailing space gives nullopt rather than a
// silent change to some school.
TEST(CountingSchool, TokensRoundTripAndUnknownOnesAreRefused) {
    for (CountingSchool school : {CountingSchool::Shin, CountingSchool::Kyu}) {
        EXPECT_EQ(ParseCountingSchool(CountingSchoolToken(school)), school);
    }
    EXPECT_EQ(CountingSchoolToken(kDefaultCountingSchool), "shin");
    EXPECT_EQ(CountingSchoolName(CountingSchool::Kyu), "旧字体（康熙字典・部首は元の字）");
    EXPECT_EQ(CountingSchoolName(CountingSchool::Shin), "新字体（表のとおり）");
    for (const char* token : {"", "KYU", "kyu ", "old"}) {
        EXPECT_EQ(ParseCountingSchool(token), std::nullopt) << token;
    }
}

// The input mixes what the format allows: a comment, a blank line, a CRLF ending, a third field
// and a last line without a line end. Three of its five lines are entries. A character without an
// entry gives 0, which cannot be confused with a real count because a count of 0 is refused when
// parsing.
TEST(KanjiDictionary, ParsesLinesAndSkipsComments) {
    KanjiDictionary dictionary;
    std::size_t badLine = 0;
    ASSERT_TRUE(
        KanjiDictionary::Parse("# header\n\n澤\t16\r\n髙\t10\t高\n𠮷\t6", dictionary, badLine));
    EXPECT_EQ(dictionary.size(), 3u);
    EXPECT_EQ(dictionary.Strokes(U'澤'), 16);
    EXPECT_EQ(dictionary.Strokes(U'髙'), 10);
    EXPECT_EQ(dictionary.Strokes(U'𠮷'), 6);
    EXPECT_EQ(dictionary.Strokes(U'山'), 0);
    EXPECT_EQ(dictionary.Strokes(U'\U0010FFFF'), 0);
}

// The counts 0 and 100 are refused along with text, signs and trailing characters. The key must be
// exactly one valid character with no space before it.
TEST(KanjiDictionary, RejectsAMalformedLineAndNamesIt) {
    for (const char* line : {"澤16", "澤\t", "澤\t0", "澤\t100", "澤\t1x", "澤\t-3", "澤田\t5",
                             "\t5", "\xFF\t5", " 澤\t16"}) {
        KanjiDictionary dictionary;
        std::size_t badLine = 0;
        EXPECT_FALSE(KanjiDictionary::Parse("# header\n山\t3\n" + std::string(line) + "\n",
                                            dictionary, badLine))
            << line;
        // Lines are counted from 1 and comments count as lines, so the header and the valid entry
        // before it make the bad line number 3.
        EXPECT_EQ(badLine, 3u) << line;
    }
}

// An undecided line needs a third field after the question mark, so "?" on its own is refused.
TEST(KanjiDictionary, RejectsAMalformedOldFormLineAndKeepsWhatItHad) {
    KanjiDictionary dictionary;
    std::size_t badLine = 0;
    ASSERT_TRUE(dictionary.ParseKyu("澤\t17\n", badLine));
    for (const char* line : {"澤\t?", "澤\t?x", "澤田\t?\twhy", "澤\t0", "澤17"}) {
        EXPECT_FALSE(dictionary.ParseKyu("山\t3\n" + std::string(line) + "\n", badLine)) << line;
        EXPECT_EQ(badLine, 2u) << line;
        // The entry parsed before the loop must outlast every failed call, including the case that
        // tries to give the same character the count 0.
        EXPECT_EQ(dictionary.Kyu(U'澤').strokes, 17) << line;
    }
}

// The order of the steps is the test. The folder holds only the modern file for the first two
// loads, and the old-form file is written just before the third. Creating it earlier would remove
// the failure that the second load is meant to show.
TEST(LoadKanjiDictionary, ReadsTheOldFormFileOnlyForKyuAndNamesItWhenItFails) {
    const std::string dir = KIROBU_TEST_BINARY_DIR "/kanji-kyu/";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(dir + "KanjiStrokes.txt") << "澤\t16\n";
    const Expected<KanjiDictionary> shin = LoadKanjiDictionary(dir, CountingSchool::Shin);
    const Expected<KanjiDictionary> missing = LoadKanjiDictionary(dir, CountingSchool::Kyu);
    std::ofstream(dir + "KanjiStrokesKyu.txt") << "澤\t17\n龜\t?\twhy\n";
    const Expected<KanjiDictionary> kyu = LoadKanjiDictionary(dir, CountingSchool::Kyu);
    // Removed before the assertions, so that a fatal failure leaves no folder behind. The loaded
    // results do not need the files any more.
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(shin.ok());
    EXPECT_EQ(shin.message(), "");
    EXPECT_FALSE(shin->HasKyu());
    ASSERT_TRUE(missing.ok());  // the modern counts stay usable, with a warning
    EXPECT_EQ(missing->Strokes(U'澤'), 16);
    EXPECT_EQ(missing.message(),
              "旧字体の画数の辞書を読めませんでした。画数は新字体で数えます。\n"
              "KanjiStrokesKyu.txt を開けませんでした。\nファイル: " +
                  dir + "KanjiStrokesKyu.txt\n理由: ファイルまたはフォルダーが見つかりません");
    ASSERT_TRUE(kyu.ok());
    EXPECT_EQ(kyu.message(), "");
    EXPECT_EQ(kyu->Kyu(U'澤').strokes, 17);
    EXPECT_TRUE(kyu->Kyu(U'龜').undecided);
    // A character the old-form file does not list gives 0, which tells the lookup to use the
    // modern count.
    EXPECT_EQ(kyu->Kyu(U'山').strokes, 0);
}

// A damaged or missing data file is a message naming the file and the fault, never a wait
// (a FIFO) or silence (an empty file).
TEST(LoadKanjiDictionary, RefusesADamagedFileWithItsReason) {
    const std::string lost =
        "表にない漢字の画数を補う辞書を読めませんでした。表にない漢字の画数は0のままになります。\n";
    const struct {
        const char* name;
        const char* content;  // nullptr: no file; "fifo": a named pipe
        const char* reason;
    } cases[] = {
        {"bad-line", "# header\n澤\t16\n齋\tx\n", "理由: 3行目の形式が正しくありません"},
        {"empty", "", "理由: 画数のデータが1件もありません"},
        {"comments-only", "# header\n\n", "理由: 画数のデータが1件もありません"},
        {"missing", nullptr, "理由: ファイルまたはフォルダーが見つかりません"},
        {"fifo", "fifo", "通常のファイルではない"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = KIROBU_TEST_BINARY_DIR "/kanji-" + std::string(c.name) + "/";
        // Clears what an interrupted run may have left. A named pipe still in place would make
        // mkfifo fail because the path exists.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = dir + "KanjiStrokes.txt";
        // Converted to std::string because comparing two const char pointers would compare
        // addresses, not text.
        if (c.content != nullptr && std::string(c.content) == "fifo") {
            // Nothing ever writes to this pipe, so a loader that simply opened it for reading
            // would block and hang the test.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else if (c.content != nullptr) {
            std::ofstream(path) << c.content;
        }
        const Expected<KanjiDictionary> load = LoadKanjiDictionary(dir);
        std::filesystem::remove_all(dir);
        ASSERT_FALSE(load.ok());
        // rfind with start position 0 can match only at the beginning, so this checks that the
        // message starts with the general sentence. The path and the reason may stand anywhere
        // after it.
        EXPECT_EQ(load.message().rfind(lost, 0), 0u) << load.message();
        EXPECT_NE(load.message().find(path), std::string::npos) << load.message();
        EXPECT_NE(load.message().find(c.reason), std::string::npos) << load.message();
    }
}

}  // namespace
}  // namespace kirobu
