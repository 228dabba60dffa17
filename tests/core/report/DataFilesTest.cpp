// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "divination/CalcKaku.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "report/Naiyou.h"
#include "report/ReadingFile.h"
#include "support/Files.h"

namespace kirobu {
namespace {

// One of the nine reading files shipped in data/, and the range of values its grid takes at
// level 0 for any valid input.
struct DataFile {
    const char* id;  // the test's name
    const char* name;
    int lowest;
    int highest;
};

const DataFile kDataFiles[] = {
    {"Soukaku", "総格.txt", 1, 144},    {"Gaikaku", "外格.txt", 1, 96},
    {"Chikaku", "地格.txt", 1, 81},     {"Jinkaku", "人格.txt", 1, 81},
    {"Tenkaku", "天格.txt", 1, 81},     {"Kateiun", "家庭運.txt", 1, 120},
    {"Kousaiun", "交際運.txt", 1, 120}, {"NaiunB", "内運Ｂ.txt", 1, 96},
    {"NaiunA", "内運Ａ.txt", 0, 81},
};

void PrintTo(const DataFile& data, std::ostream* os) {
    *os << data.name;
}

class DataFiles : public ::testing::TestWithParam<DataFile> {};

TEST_P(DataFiles, AreWellFormedAndCoverEveryReachableValue) {
    const DataFile& data = GetParam();
    const std::string bytes =
        test::ReadFile(std::string(KIROBU_SOURCE_DIR) + "/data/" + data.name).value_or("");
    ASSERT_FALSE(bytes.empty()) << data.name << " is missing or empty";

    EXPECT_EQ(DecodeCp932(bytes).find("\xEF\xBF\xBD"), std::string::npos) << "not CP932";
    int lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
            ++lineEnds;
        } else if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
        }
    }
    EXPECT_TRUE(bytes.ends_with("\r\n") && !bytes.ends_with("\r\n\r\n"))
        << "the file must end with the last record's line end";

    const std::vector<ReadingRecord> records = ReadingFile(bytes).Records();
    ASSERT_EQ(static_cast<int>(records.size()), lineEnds) << "one line per record";
    std::map<int, std::string> texts;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ReadingRecord& record = records[i];
        SCOPED_TRACE("line " + std::to_string(record.line));
        EXPECT_EQ(record.line, i == 0 ? 1 : records[i - 1].line + 1) << "one line per record";
        ASSERT_TRUE(record.number.has_value()) << "number field";
        const int expected = i == 0 ? data.lowest : *records[i - 1].number + 1;
        EXPECT_EQ(*record.number, expected) << "ascending from the lowest value, no gaps";
        const std::size_t length = CharacterCount(record.text);
        EXPECT_TRUE(length >= 60 && length <= 160) << length << " characters";
        const int number = *record.number;
        if (number >= 1 && number <= 81) {
            EXPECT_TRUE(seen.insert(record.text).second) << "duplicate text";
        } else if (number > 81 && texts.contains(number - 80)) {
            EXPECT_EQ(record.text, texts[number - 80]) << "a value above 81 reads as value - 80";
        }
        texts[number] = record.text;
    }
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(*records.back().number, data.highest) << "highest value";
}

INSTANTIATE_TEST_SUITE_P(ReadingFiles, DataFiles, ::testing::ValuesIn(kDataFiles),
                         [](const ::testing::TestParamInfo<DataFile>& param) {
                             return std::string(param.param.id);
                         });

// A text the user reads: a reading, a type paragraph or the help file, and where it comes from.
struct ShippedText {
    std::string where;
    std::string text;
};

std::vector<ShippedText> Readings() {
    std::vector<ShippedText> texts;
    for (const DataFile& data : kDataFiles) {
        const std::string bytes =
            test::ReadFile(std::string(KIROBU_SOURCE_DIR) + "/data/" + data.name).value_or("");
        for (const ReadingRecord& record : ReadingFile(bytes).Records()) {
            texts.push_back(
                {std::string(data.name) + " " + std::to_string(record.number.value_or(-1)),
                 record.text});
        }
    }
    for (int type = 1; type <= 6; ++type) {
        for (int topic = 0; topic < kNaiyouTopicCount; ++topic) {
            texts.push_back(
                {"type " + std::to_string(type) + " " + std::string(NaiyouHeading(topic)),
                 std::string(NaiyouParagraph(type, topic))});
        }
    }
    return texts;
}

std::string HelpText() {
    return test::ReadFile(std::string(KIROBU_SOURCE_DIR) + "/data/Kirobu.hlp").value_or("");
}

TEST(ShippedTexts, UseOneSpellingForEachWord) {
    struct Spelling {
        std::string_view avoided;
        std::string_view chosen;
    };
    const Spelling spellings[] = {
        {"子供", "子ども"},   {"若い頃", "若いころ"}, {"幼い頃", "幼いころ"},
        {"一層", "いっそう"}, {"足もと", "足元"},     {"溜め込", "ため込む"},
        {"溜込", "ため込む"}, {"貯え", "蓄え"},       {"末長く", "末永く"},
        {"労わ", "いたわる"}, {"労る", "いたわる"},   {"奢", "おごる"},
        {"驕", "おごる"},     {"習い事", "習いごと"}, {"がんば", "頑張る"},
        {"うわさ", "噂"},     {"空しさ", "むなしさ"}, {"虚しさ", "むなしさ"},
        {"運気", "運勢"},     {"チャンス", "好機"},   {"老後", "晩年"},
    };
    std::vector<ShippedText> texts = Readings();
    texts.push_back({"Kirobu.hlp", HelpText()});
    ASSERT_FALSE(texts.back().text.empty());
    for (const ShippedText& text : texts) {
        for (const Spelling& spelling : spellings) {
            EXPECT_EQ(text.text.find(spelling.avoided), std::string::npos)
                << text.where << ": " << spelling.avoided << " is written " << spelling.chosen;
        }
    }
}

// Every sentence ends in the polite form; a clipped ending (…ことも。, …忘れずに。) is not one.
TEST(ShippedTexts, FinishEverySentence) {
    const std::string_view endings[] = {"です",     "ます",     "ません",  "ました",
                                        "でしょう", "ましょう", "ください"};
    for (const ShippedText& text : Readings()) {
        SCOPED_TRACE(text.where);
        EXPECT_TRUE(text.text.ends_with("。")) << text.text;
        std::string_view rest = text.text;
        for (std::size_t stop = rest.find("。"); stop != std::string_view::npos;
             stop = rest.find("。")) {
            const std::string_view sentence = rest.substr(0, stop);
            bool finished = false;
            for (std::string_view ending : endings)
                finished = finished || sentence.ends_with(ending);
            EXPECT_TRUE(finished) << sentence;
            rest.remove_prefix(stop + std::string_view("。").size());
        }
    }
}

// The grid table prints a value's verdict, and none for values above 55 or for the copies
// above 81, so a reading never names one.
TEST(ShippedTexts, ReadingsNameNoVerdict) {
    for (const ShippedText& text : Readings()) {
        for (std::string_view word : {"大吉", "中吉", "半吉", "半凶", "大凶", "吉数", "凶数"}) {
            EXPECT_EQ(text.text.find(word), std::string::npos) << text.where << ": " << word;
        }
    }
}

// A reading speaks of tendencies and gives advice: no prediction of death or illness, no fate
// that one path alone can turn, no certainty of a quarrel. 凶意の強い数, not 重い画数.
TEST(ShippedTexts, TellNoFate) {
    const std::string_view forbidden[] = {"若くして世を去る", "重い画数", "重い数",
                                          "唯一の道",         "遺言",     "死別"};
    std::vector<ShippedText> texts = Readings();
    texts.push_back({"Kirobu.hlp", HelpText()});
    for (const ShippedText& text : texts) {
        for (std::string_view phrase : forbidden) {
            EXPECT_EQ(text.text.find(phrase), std::string::npos) << text.where << ": " << phrase;
        }
        // 必ず … 起きる within one sentence.
        std::string_view rest = text.text;
        for (std::size_t stop = rest.find("。"); !rest.empty(); stop = rest.find("。")) {
            const std::string_view sentence = rest.substr(0, stop);
            const std::size_t surely = sentence.find("必ず");
            EXPECT_TRUE(surely == std::string_view::npos ||
                        sentence.find("起き", surely) == std::string_view::npos)
                << text.where << ": " << sentence;
            if (stop == std::string_view::npos) break;
            rest.remove_prefix(stop + std::string_view("。").size());
        }
    }
}

// The help's example of a one-character given name states the 人格 that CalcKaku computes: the
// family name's last count plus the added value, not the given name's character.
TEST(ShippedTexts, HelpExplainsJinkakuOfAOneCharacterGivenNameAsComputed) {
    InputValues hayashiShou;  // 林 8 strokes, 翔 12 strokes, adult
    hayashiShou.strokes[kS1] = 8;
    hayashiShou.strokes[kM1] = 12;
    hayashiShou.AgeCode = 1;
    const KakuTable table = CalcKaku(hayashiShou);
    const KakuLevel& hontai = table[0];
    const std::string stated = "林　翔さん（林は8画、翔は12画）の人格は" +
                               std::to_string(hontai.S3) + "に霊数の" + std::to_string(hontai.M1) +
                               "を足して" + std::to_string(hontai.Jinkaku) + "です";
    EXPECT_NE(HelpText().find(stated), std::string::npos) << stated;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "1人目", not "1 人目": no ASCII space between a numeral and the Japanese text after it. Digits
// that end a name (Windows95, UTF-8, F1) are not a numeral.
TEST(ShippedTexts, HelpSetsNumeralsAgainstJapanese) {
    const std::string help = HelpText();
    for (std::size_t at = help.find(' '); at != std::string::npos; at = help.find(' ', at + 1)) {
        std::size_t start = at;
        while (start > 0 && IsDigit(help[start - 1])) --start;
        if (start == at) continue;
        const char before = start > 0 ? help[start - 1] : ' ';
        const bool endsAName = std::isalnum(static_cast<unsigned char>(before)) ||
                               std::string_view("-./").find(before) != std::string_view::npos;
        const bool beforeJapanese =
            at + 1 < help.size() && static_cast<unsigned char>(help[at + 1]) >= 0xE3;
        EXPECT_FALSE(!endsAName && beforeJapanese) << help.substr(start, 24);
    }
}

}  // namespace
}  // namespace kirobu
