// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "divination/KakuLevel.h"
#include "platform/Cp932.h"
#include "report/ReadingFile.h"
#include "report/WriteUnkaku.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

namespace fs = std::filesystem;

// The file's text is written in UTF-8 here and stored as CP932, as the files beside the program.
ReadingFile FromUtf8(const std::string& text) {
    // EncodeCp932 reports failure through its status. A character with no CP932 form fails the
    // test here and names the text, so it cannot show up later as a puzzling lookup result. The
    // check is EXPECT because GoogleTest's fatal assertions work only in functions returning void.
    const Cp932Encoding encoded = EncodeCp932(text);
    EXPECT_TRUE(encoded.status.ok()) << text;
    return ReadingFile(encoded.bytes);
}

// Each case parses one whole file and asks for one value. The first record with that number wins,
// and when none has it the last record answers: 90 against records 31, 32 and 33 gives the text of
// 33. The remaining cases pin how fields are cut, since a misplaced field boundary would shift
// every number and text after it.
TEST(ReadingFile, LooksUpByListInputRules) {
    const struct {
        const char* what;
        const char* file;
        std::int16_t value;
        const char* reading;
    } cases[] = {
        {"matching record", "31,三十一\r\n32,三十二\r\n33,三十三\r\n", 32, "三十二"},
        {"no record carries the value: the last one", "31,三十一\r\n32,三十二\r\n33,三十三\r\n", 90,
         "三十三"},
        {"duplicate numbers: the first wins", "32,先\r\n32,後\r\n33,末\r\n", 32, "先"},
        {"a single record serves every value", "5,唯一\r\n", -3, "唯一"},
        {"no line end after the last record", "1,一\r\n2,二", 2, "二"},
        {"quoted text keeps its comma", "1,\"甲,乙\"\r\n2,二\r\n", 1, "甲,乙"},
        {"spaces around unquoted fields dropped", "  7  ,  七 の 文  \r\n8,八\r\n", 7, "七 の 文"},
        {"spaces inside quotes kept", "7, \"  七  \"  \r\n8,八\r\n", 7, "  七  "},
        {"text after the closing quote dropped to the line end", "1,\"一\"余分\r\n2,二\r\n", 1,
         "一"},
        {"...and the next record still reads", "1,\"一\"余分\r\n2,二\r\n", 2, "二"},
        {"text after a quoted number dropped to the comma", "\"3\"余分,三\r\n4,四\r\n", 3, "三"},
        {"a double quote inside an unquoted field is kept", "1,一\"二\r\n2,二\r\n", 1, "一\"二"},
        {"an empty line reads as an empty field", "1\r\n\r\n2,二\r\n", 1, ""},
        {"fields run on across line ends", "1\r\n一\r\n2,二\r\n", 1, "一"},
        {"a quoted text may run over a line end", "1,\"上\r\n下\"\r\n2,二\r\n", 1, "上\r\n下"},
        {"...and the record after it still reads", "1,\"上\r\n下\"\r\n2,二\r\n", 2, "二"},
        {"an unclosed quote runs to the end", "1,\"一,二\r\n2,三", 1, "一,二\r\n2,三"},
        {"lone LF and lone CR end lines", "1,一\n2,二\r3,三", 2, "二"},
        {"trailing blank lines and spaces are no record", "1,一\r\n2,二\r\n\r\n   \r\n\r\n", 9,
         "二"},
        {"a bad number is still the last record", "1,一\r\nabc,末\r\n", 9, "末"},
        {"half-width katakana and NEC symbols decode", "1,ｶﾀｶﾅ①\r\n", 1, "ｶﾀｶﾅ①"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing with an engaged optional makes a lookup that finds nothing fail as well,
        // rather than being read as an empty text.
        EXPECT_EQ(FromUtf8(c.file).Find(c.value), std::optional<std::string>(c.reading));
    }
}

// A record whose number field is not a whole number from -32768 to 32767 is still kept, with an
// empty number. It can then never match a value but can still serve as the last record. Full-width
// digits do not count as digits.
TEST(ReadingFile, NumberFieldIsAWholeNumberIn16Bits) {
    const struct {
        const char* field;
        std::optional<std::int16_t> number;
    } cases[] = {
        {"32", 32},          {" 32 ", 32},     {"\"32\"", 32},     {"007", 7},    {"+7", 7},
        {"-5", -5},          {"32767", 32767}, {"-32768", -32768}, {"32768", {}}, {"-32769", {}},
        {"99999999999", {}}, {"", {}},         {"abc", {}},        {"3.0", {}},   {"1 2", {}},
        {"0x10", {}},        {"+-1", {}},      {"--1", {}},        {"+", {}},     {"-", {}},
        {"１２", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const ReadingFile file = FromUtf8(std::string(c.field) + ",文\r\n");
        // A fatal check, because the next line indexes the first record and would read past the
        // end of an empty list.
        ASSERT_EQ(file.Records().size(), 1u);
        EXPECT_EQ(file.Records()[0].number, c.number);
    }
    // A number that does not fit 16 bits must not wrap round into a match.
    EXPECT_EQ(FromUtf8("32768,違う\r\n-32768,正\r\n").Find(-32768), "正");
    // Cut down to 16 bits, 65537 would become 1 and the first record would win. The expected text
    // comes from the second record, which proves the first was not matched.
    EXPECT_EQ(FromUtf8("65537,違う\r\n1,正\r\n").Find(1), "正");
}

// A record's line is the 1-based line on which its number field starts, so line ends inside quoted
// text and between the fields of one record have to be counted too.
TEST(ReadingFile, RecordsCarryTheirLine) {
    const ReadingFile file = FromUtf8("1,一\r\n2,\"二\r\n続き\"\r\n\r\n3\r\n三\r\n4,四");
    std::vector<int> lines;
    for (const ReadingRecord& record : file.Records()) lines.push_back(record.line);
    // The quoted text ends on line 3; the empty line is a number field whose text is "3"; then
    // "三" is a number field with the text "4", and "四" a last record with an empty text.
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 6, 7}));
}

// Blank input must not produce a record with empty fields, because that record would become the
// fallback for every value. Without records Find has nothing to fall back on and returns nullopt.
TEST(ReadingFile, EmptyOrBlankFileHasNoRecord) {
    for (const char* bytes : {"", "\r\n", "   ", " \r\n\r\n  \n"}) {
        SCOPED_TRACE(bytes);
        EXPECT_TRUE(ReadingFile(bytes).Records().empty());
        EXPECT_EQ(ReadingFile(bytes).Find(1), std::nullopt);
    }
}

// Compares Find with a plain scan over Records() on generated input. It checks that both agree and
// that parsing survives any bytes, not that the records themselves are cut correctly.
TEST(ReadingFile, RandomBytesNeverBreakTheReader) {
    // The fixed seed makes every run produce the same 2000 inputs, so a failure can be repeated.
    std::mt19937 random(20240601);
    const char likely[] = {',', '"', ' ', '\r', '\n', '1'};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& c : bytes) {
            // About half the bytes come from the characters that steer the parser, plus the digit
            // 1. Uniform random bytes would seldom form quotes, separators or a number that
            // matches the value looked up.
            c = random() % 2 == 0 ? likely[random() % 6] : static_cast<char>(random() % 256);
        }
        const ReadingFile file(bytes);
        const std::vector<ReadingRecord> records = file.Records();
        std::optional<std::string> expected;
        // The last record is set first as the fallback. The loop below replaces it only when a
        // record numbered 1 exists, and stops at the first one.
        if (!records.empty()) expected = records.back().text;
        for (const ReadingRecord& record : records) {
            // A record without a valid number holds an empty optional, which compares unequal to 1
            // and is passed over.
            if (record.number == 1) {
                expected = record.text;
                break;
            }
        }
        EXPECT_EQ(file.Find(1), expected) << testing::PrintToString(bytes);
    }
}

// Reading files written into a fresh directory per test.
class ReadingFileOnDisk : public ::testing::Test {
protected:
    std::string DataDir() const { return dir_.path(); }
    void Write(const std::string& name, const std::string& utf8) const {
        // Only the content is converted to CP932. The file name is used as given, in UTF-8.
        test::WriteFile(dir_.File(name), EncodeCp932(utf8).bytes);
    }

    test::TempDir dir_{"kirobu-report"};
};

// The same path is taken through five states in turn: absent, empty, blank, a directory, and
// inside a missing folder. All of them must give the same note in place of a reading, so a report
// can still be written around it.
TEST_F(ReadingFileOnDisk, UnusableFileGivesANoteNamingIt) {
    const std::string note = "（判定文ファイル「総格.txt」を読み込めませんでした）";
    EXPECT_EQ(LookupReading(DataDir(), "総格.txt", 21), note) << "missing";
    Write("総格.txt", "");
    EXPECT_EQ(LookupReading(DataDir(), "総格.txt", 21), note) << "empty";
    Write("総格.txt", "\r\n  \r\n");
    EXPECT_EQ(LookupReading(DataDir(), "総格.txt", 21), note) << "blank lines only";
    // The file has to go first, since a directory cannot be created where a regular file of that
    // name exists.
    fs::remove(dir_.File("総格.txt"));
    fs::create_directory(dir_.File("総格.txt"));
    EXPECT_EQ(LookupReading(DataDir(), "総格.txt", 21), note) << "a directory";
    EXPECT_EQ(LookupReading(DataDir() + "nowhere/", "総格.txt", 21), note) << "no data dir";
}

TEST_F(ReadingFileOnDisk, UnreadableFileGivesANote) {
    // Permission bits do not stop root, so the lookup would succeed and return the reading instead
    // of the note.
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    Write("外格.txt", "1,一\r\n");
    fs::permissions(dir_.File("外格.txt"), fs::perms::none);
    EXPECT_EQ(LookupReading(DataDir(), "外格.txt", 1),
              "（判定文ファイル「外格.txt」を読み込めませんでした）");
}

// The second lookup must see the rewritten file. A reader that cached by file name would still
// answer with the first text.
TEST_F(ReadingFileOnDisk, EveryLookupReadsTheFileAfresh) {
    Write("人格.txt", "9,前\r\n");
    EXPECT_EQ(LookupReading(DataDir(), "人格.txt", 9), "前");
    Write("人格.txt", "9,後\r\n");
    EXPECT_EQ(LookupReading(DataDir(), "人格.txt", 9), "後");
}

// The quoted text holds a lone LF, a lone CR and a CRLF. The first two become CRLF, while the
// existing pair must stay a single line end and not be doubled.
TEST_F(ReadingFileOnDisk, AReadingOverLinesEndsEveryLineInCrLf) {
    Write("天格.txt", "1,\"上\n中\r下\r\n末\"\r\n");
    EXPECT_EQ(LookupReading(DataDir(), "天格.txt", 1), "上\r\n中\r\n下\r\n末");
}

TEST_F(ReadingFileOnDisk, BlocksShowTheGridValueAndTheirReading) {
    Write("総格.txt", "21,二十一\r\n22,二十二\r\n");
    Write("人格.txt", "\"-3\",負\r\n");
    Write("内運Ａ.txt", "0,零\r\n1,一\r\n");
    KakuTable table;
    // No record carries 90, so the block shows 90 in its heading but the text of the last record,
    // 22. The heading always states the grid's value, not the number of the record used.
    table[0].Soukaku = 90;
    table[0].Gaikaku = 12;
    table[0].Chikaku = 13;
    table[0].Jinkaku = -3;
    // The report starts with text in it to show that the writer appends and leaves earlier
    // sections alone.
    std::string report = "前の節\r\n";
    WriteUnkaku1(table, DataDir(), report);
    EXPECT_EQ(report,
              "前の節\r\n"
              "　《　各運格による詳細な判定　》\r\n\r\n"
              "☆　総格の判定　☆\r\n◇あなたの全体的運勢（総格）90画\r\n二十二\r\n\r\n"
              "☆　外格の判定　☆\r\n◇他人から見たあなた（外格）12画\r\n"
              "（判定文ファイル「外格.txt」を読み込めませんでした）\r\n\r\n"
              "☆　地格の判定　☆\r\n◇あなたの初年運（０～３４歳）（地格）13画\r\n"
              "（判定文ファイル「地格.txt」を読み込めませんでした）\r\n\r\n");

    // Cleared because the second writer appends as well, and starts_with below needs its output at
    // the front.
    report.clear();
    WriteUnkaku2(table, DataDir(), report);
    // Only the first and last blocks are pinned in this half.
    EXPECT_TRUE(
        report.starts_with("☆　人格の判定　☆\r\n◇あなたの中年運（３５～５４歳）（人格）-3画\r\n"
                           "負\r\n\r\n☆　天格の判定　☆\r\n"))
        << report;
    // The value for this block is never assigned above, so the expected 0 also shows that a new
    // table starts from zero. The record numbered 0 is then matched like any other.
    EXPECT_TRUE(
        report.ends_with("☆　内運Ａの判定　☆\r\n◇あなたの心の中身（３５歳～）（内運Ａ）0画\r\n"
                         "零\r\n\r\n"))
        << report;
}

}  // namespace
}  // namespace kirobu
