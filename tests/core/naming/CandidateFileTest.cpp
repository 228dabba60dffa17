// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CandidateSelection.h"
#include "Enamdict.h"
#include "naming/CandidateList.h"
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
        {"given name, sex not told", "春人 [はると] /(g) Haruto/", "春人", "はると", UnknownSexBit,
         false},
        {"m and f together", "薫 [かおる] /(m,f) Kaoru/", "薫", "かおる", BothBits, false},
        {"full name", "浅川悠 [あさかわゆう] /(f,h) Asakawa Yuu/", "浅川悠", "あさかわゆう", 0,
         false},
        {"a person's sense beside a given name's", "吉蔵 [きちぞう] /(g) Kichizou/(h) Jizang/",
         "吉蔵", "きちぞう", UnknownSexBit, false},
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

TEST(Enamdict, AReadingFitsASpellingInLengthAndKind) {
    struct Case {
        const char* spelling;
        const char* reading;
        bool fits;
    };
    const Case cases[] = {
        {"春人", "はると", true},
        {"さくら", "さくら", true},
        {"あい子", "あいこ", true},
        {"ハル", "はる", true},
        {"勘九郎", "かんくろう", true},
        {"翔", "しょう", true},       // ょ joins し: two syllables
        {"嘉", "よしあき", true},     // four syllables for one character
        {"華", "ふろーりあ", false},  // five
        {"亜沙佳", "あき", false},    // three characters, two kana
        {"琥珀", "こ", false},
        {"美恵エ", "みえ", false},  // the kana エ is not in the reading
        {"あい子", "まいこ", false},
        {"春人", "haruto", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spelling) + " " + c.reading);
        EXPECT_EQ(ReadingFitsSpelling(c.spelling, c.reading), c.fits);
    }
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

// The kanji for names the build lists from Unihan and KANJIDIC2.
const std::vector<NameKanji>& BuiltNameKanji() {
    static const std::vector<NameKanji> kanji = [] {
        std::size_t badLine = 0;
        const auto text = test::ReadFile(KIROBU_NAME_KANJI);
        auto parsed = ParseNameKanji(text.value_or(""), badLine);
        EXPECT_TRUE(parsed.has_value()) << "line " << badLine;
        return parsed.value_or(std::vector<NameKanji>{});
    }();
    return kanji;
}

TEST(Registrable, OnlyTheListedKanjiKanaAndMarks) {
    const auto kanji = CodePointsOf(BuiltNameKanji());
    struct Case {
        const char* name;
        bool registrable;
    };
    const Case cases[] = {
        {"太郎", true},     // 常用
        {"翔", true},       // 人名用
        {"彌", true},       // 人名用, an old form
        {"斂", false},      // neither
        {"盈之進", false},  // 盈 is neither
        {"剋左郎", false}, {"さくら", true}, {"サクラ", true}, {"ルーク", true},
        {"佐々", true},    {"〆子", false},  {"Ｋ", false},    {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsRegistrableName(c.name, kanji), c.registrable);
    }
    const auto joyo = std::count_if(BuiltNameKanji().begin(), BuiltNameKanji().end(),
                                    [](const NameKanji& k) { return k.joyo; });
    EXPECT_EQ(joyo, 2140);
    EXPECT_EQ(BuiltNameKanji().size(), 2140u + 863u);
}

TEST(SelectCandidates, KeepsCountableGivenNamesOfOneToThreeCharactersOnce) {
    const std::vector<EnamdictEntry> entries = {
        Entry("春人", "はると", MaleBit),
        Entry("春人", "はると", FemaleBit),        // the same spelling and reading: one candidate
        Entry("春人", "はるひと", MaleBit),        // another reading: a candidate of its own
        Entry("山田", "やまだ", 0),                // no given name
        Entry("波留人", "はると", UnknownSexBit),  // three characters
        Entry("亜由美子", "あゆみこ", FemaleBit),  // four characters
        Entry("Ｋ", "けー", FemaleBit),            // no stroke count
        Entry("ハル", "ハル", FemaleBit),          // katakana reading
        Entry("春兎", "はると", MaleBit),          // 兎 counted by the kanji dictionary
        Entry("俠子", "きょうこ", FemaleBit),      // 俠 has a count but no CP932 code
        Entry("々子", "ここ", FemaleBit),          // a repeat mark with nothing before it
        Entry("亜沙佳", "あき", FemaleBit),        // a reading too short for the spelling
        Entry("斂", "れん", UnknownSexBit),        // not registrable
    };
    const auto registrable = CodePointsOf(BuiltNameKanji());
    const std::vector<CandidateEntry> candidates = SelectCandidates(entries, &Kanji(), registrable);
    auto entry = [](const char* name, const char* reading, const char* folded,
                    std::array<std::int16_t, 3> strokes, std::uint8_t sexes,
                    std::uint8_t flags = RegistrableFlag) {
        return CandidateEntry{name, reading, folded, strokes, strokes, sexes, flags};
    };
    ASSERT_EQ(candidates.size(), 6u);
    // Reading in kana order (ハル folds to はる), then spelling.
    EXPECT_EQ(candidates[0], entry("ハル", "ハル", "はる", {2, 2, 0}, FemaleBit));
    EXPECT_EQ(candidates[1], entry("春人", "はると", "はると", {9, 2, 0}, BothBits));
    EXPECT_EQ(candidates[2], entry("春兎", "はると", "はると", {9, 8, 0}, MaleBit));
    EXPECT_EQ(candidates[3], entry("波留人", "はると", "はると", {8, 10, 2}, UnknownSexBit));
    EXPECT_EQ(candidates[4], entry("春人", "はるひと", "はるひと", {9, 2, 0}, MaleBit));
    EXPECT_EQ(candidates[5], entry("斂", "れん", "れん", {17, 0, 0}, UnknownSexBit, 0));

    // The table alone does not count 兎.
    EXPECT_TRUE(SelectCandidates({Entry("春兎", "はると", MaleBit)}, nullptr, registrable).empty());
}

TEST(SelectKanjiReadings, EachReadingOfEachCountableKanjiOnce) {
    const std::vector<NameKanji> kanji = {
        {"陽", true, {"よう", "ひ", "はる"}},
        {"翔", false, {"しょう", "と", "と"}},
        {"𠮟", true, {"しつ"}},  // no CP932 code
    };
    const std::vector<KanjiEntry> readings = SelectKanjiReadings(kanji, &Kanji());
    EXPECT_EQ(readings, (std::vector<KanjiEntry>{{"しょう", "翔", {12, 12}},
                                                 {"と", "翔", {12, 12}},
                                                 {"はる", "陽", {12, 12}},
                                                 {"ひ", "陽", {12, 12}},
                                                 {"よう", "陽", {12, 12}}}));
}

TEST(CandidateFile, WritesAndReadsBackEveryField) {
    const std::vector<CandidateEntry> entries = {
        {"ハル", "ハル", "はる", {2, 2, 0}, {2, 2, 0}, FemaleBit, RegistrableFlag},
        {"春人",
         "はると",
         "はると",
         {9, 2, 0},
         {9, 2, 0},
         BothBits | UnknownSexBit,
         RegistrableFlag},
        {"斂", "れん", "れん", {17, 0, 0}, {17, 0, 0}, UnknownSexBit, 0},
    };
    const std::vector<KanjiEntry> kanji = {{"と", "翔", {12, 12}}, {"はる", "陽", {12, 13}}};
    const std::string bytes = FormatCandidateFile(entries, kanji);
    const CandidateLoad load = ParseCandidateFile(bytes);
    ASSERT_TRUE(load.ok()) << load.message();
    EXPECT_NE((*load)->notice.find("EDRDG"), std::string::npos);
    EXPECT_NE((*load)->notice.find("CC BY-SA 4.0"), std::string::npos);
    ASSERT_EQ((*load)->names.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Candidate& c = (*load)->names[i];
        const CandidateEntry& e = entries[i];
        EXPECT_EQ((CandidateEntry{std::string(c.name), std::string(c.reading),
                                  std::string(c.foldedReading), c.strokes, c.kyuStrokes, c.sexes,
                                  c.flags}),
                  e);
    }
    ASSERT_EQ((*load)->kanji.size(), 2u);
    EXPECT_EQ((*load)->kanji[1].character, "陽");
    EXPECT_EQ((*load)->kanji[1].reading, "はる");
    EXPECT_EQ((*load)->kanji[1].strokes, (std::array<std::int16_t, 2>{12, 13}));
}

TEST(CandidateFile, AFileOfAnotherLayoutOrWithBadRecordsFailsWhole) {
    const std::vector<CandidateEntry> entries = {
        {"翔", "しょう", "しょう", {12, 0, 0}, {12, 0, 0}, MaleBit, RegistrableFlag},
        {"春人", "はると", "はると", {9, 2, 0}, {9, 2, 0}, MaleBit, RegistrableFlag}};
    const std::string good = FormatCandidateFile(entries, {});
    const std::size_t firstRecord = sizeof(CandidateFileHeader);
    auto changed = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another magic", changed(7, '9')},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a name beyond the text", changed(firstRecord + 3, '')},
        {"a count of 25", changed(firstRecord + offsetof(CandidateRecord, strokes), 25)},
        {"a gap in the counts", changed(firstRecord + offsetof(CandidateRecord, strokes) + 2, 5)},
        {"an unknown sex bit", changed(firstRecord + offsetof(CandidateRecord, sexes), 8)},
        {"readings out of order", FormatCandidateFile({entries[1], entries[0]}, {})},
    };
    EXPECT_TRUE(ParseCandidateFile(good).ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CandidateLoad load = ParseCandidateFile(c.bytes);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.message(), "名前の候補のファイル「Candidates.bin」が正しくありません");
    }
}

// A missing, special or empty candidate file is a message naming it, never a wait or silence.
TEST(CandidateFile, AnUnreadableFileIsAMessageNamingIt) {
    const test::TempDir dir;
    const std::string path = dir.File("Candidates.bin");
    const struct {
        const char* name;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"missing", [] {}, "名前の候補のファイルを開けませんでした。"},
        {"fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "通常のファイルではない"},
        {"directory", [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }, "通常のファイルではない"},
        {"empty", [&] { test::WriteFile(path, ""); }, "が正しくありません"},
        {"no candidate", [&] { test::WriteFile(path, FormatCandidateFile({}, {})); },
         "候補が1件もありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const CandidateLoad load = LoadCandidates(dir.path());
        std::filesystem::remove_all(path);
        ASSERT_FALSE(load.ok());
        EXPECT_NE(load.message().find(c.says), std::string::npos) << load.message();
        if (std::string_view(c.name) != "empty") {
            EXPECT_NE(load.message().find(path), std::string::npos) << load.message();
        }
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
