// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "TestSupport.h"
#include "namedb/CsvFile.h"
#include "namedb/NameFile.h"
#include "namedb/StoredText.h"

namespace kirobu {
namespace {

using test::TempDir;

constexpr const char* kHeader = "番号,姓,名,画数1,画数2,画数3,画数4,画数5,画数6,性別,年齢,備考\r\n";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Export, then import into an empty database: the same bytes, for records written by the
// program, a partial last record completed by an earlier add, and an empty database.
TEST(CsvFileTest, ExportThenImportGivesTheSameNameTxt) {
    for (const int count : {0, 1, 37}) {
        SCOPED_TRACE(count);
        TempDir from;
        TempDir to;
        const std::string database = test::SampleDatabase(count);
        test::WriteFile(from.File("Name.txt"), database);
        const CsvFileResult exported = ExportCsvFile(from.path(), from.File("out.csv"));
        ASSERT_TRUE(exported.status.ok()) << exported.status.message();
        EXPECT_EQ(exported.count, count);
        const CsvFileResult imported = ImportCsvFile(to.path(), from.File("out.csv"));
        ASSERT_TRUE(imported.status.ok()) << imported.status.message();
        EXPECT_EQ(imported.count, count);
        EXPECT_EQ(test::ReadFile(to.File("Name.txt")).value_or("absent"),
                  count == 0 ? "absent" : database);
        EXPECT_EQ(test::Entries(from.path()), (std::vector<std::string>{"Name.txt", "out.csv"}));
    }
}

// The export reads Name.txt in blocks of records and hands its text on in blocks: across those
// edges, with a byte that is no character and a partial last record, it is the CSV of all the
// records read at once. A read that fails part way fails the export.
TEST(CsvFileTest, ExportInBlocksIsTheExportOfAllRecords) {
    TempDir dir;
    std::string database = test::SampleDatabase(2500);
    database[1700 * kNameRecordSize] = '\x81';  // a lone lead byte starts record 1701
    database += EncodeNameRecord(test::SampleRecord(2501)).value().substr(0, 45);
    test::WriteFile(dir.File("Name.txt"), database);
    const AllRecordsResult all = ReadAllRecords(dir.path(), DefaultFileOps(), DecodeStoredRecord);
    ASSERT_TRUE(all.status.ok()) << all.status.message();
    ASSERT_EQ(all.records.size(), 2501u);
    for (const CsvFlavour flavour : {CsvFlavour::Utf8, CsvFlavour::ExcelUtf8}) {
        std::string streamed;
        int blocks = 0;
        const Expected<int> written = WriteCsv(dir.path(), flavour, [&](std::string_view block) {
            streamed += block;
            ++blocks;
        });
        ASSERT_TRUE(written.ok()) << written.message();
        EXPECT_EQ(*written, 2501);
        EXPECT_GT(blocks, 1);
        EXPECT_EQ(streamed, ExportCsv(all.records, flavour));
    }

    test::ScriptedFileOps ops;
    int reads = 0;
    ops.before = [&reads](int, test::Op op) {
        return op == test::Op::Read && ++reads == 2 ? EIO : 0;
    };
    const Expected<int> failed = WriteCsv(
        dir.path(), CsvFlavour::Utf8, [](std::string_view) {}, ops);
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(Contains(failed.message(), "Name.txt を読み込めませんでした。"))
        << failed.message();
}

TEST(CsvFileTest, ImportAppendsAfterACompletedPartialRecordAndKeepsTheMode) {
    TempDir dir;
    const std::string database = test::SampleDatabase(2);
    test::WriteFile(dir.File("Name.txt"), database.substr(0, 120));  // record 2 cut in half
    ::chmod(dir.File("Name.txt").c_str(), 0600);
    test::WriteFile(dir.File("in.csv"),
                    std::string(kHeader) + "1,山田,太郎,3,5,0,4,9,0,男,成人,\r\n");
    const CsvFileResult imported = ImportCsvFile(dir.path(), dir.File("in.csv"));
    ASSERT_TRUE(imported.status.ok()) << imported.status.message();
    const std::string after = test::ReadFile(dir.File("Name.txt")).value();
    ASSERT_EQ(after.size(), 240u);
    EXPECT_EQ(after.substr(0, 120), database.substr(0, 120));
    EXPECT_EQ(after.substr(120, 40), std::string(40, ' ')) << "the rest of its memo: spaces";
    EXPECT_EQ(DecodeNameRecord(after.substr(160)).姓, "山田  ");
    EXPECT_EQ(
        std::filesystem::status(dir.File("Name.txt")).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(CsvFileTest, RefusalsLeaveNameTxtByteIdentical) {
    const std::string good = "1,山田,太郎,3,5,0,4,9,0,男,成人,\r\n";
    const struct {
        const char* what;
        int stored;
        std::string csv;
        std::string messagePart;
    } cases[] = {
        {"a bad row after good ones", 3,
         std::string(kHeader) + good + good + "3,山田,😀,0,0,0,0,0,0,,,\r\n",
         "4行目の「名」に Shift-JIS で保存できない文字「😀」があります。"},
        {"more rows than any database", 0,
         std::string(kHeader) +
             [&] {
                 std::string rows;
                 for (int i = 0; i < 32768; ++i) rows += good;
                 return rows;
             }(),
         "データが多すぎるため追加できません（追加 32768 件、最大 32767 件）。"},
        {"more than the database holds", 32766, std::string(kHeader) + good + good,
         "データが多すぎるため追加できません（今 32766 件、追加 2 件、最大 32767 件）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string database = test::SampleDatabase(c.stored);
        test::WriteFile(dir.File("Name.txt"), database);
        test::WriteFile(dir.File("in.csv"), c.csv);
        const CsvFileResult imported = ImportCsvFile(dir.path(), dir.File("in.csv"));
        EXPECT_FALSE(imported.status.ok());
        EXPECT_TRUE(Contains(imported.status.message(), c.messagePart))
            << imported.status.message();
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), database);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    }
}

// Stored bytes that are no CP932 character, and line breaks in the memo that are not CR LF, go
// through a backup unchanged (the window shows them as U+FFFD and would not store them); each
// row holding one is named in the warning.
TEST(CsvFileTest, ABackupKeepsBytesThatAreNoCharacter) {
    const auto raw = [](std::string sei, std::string mei, std::string memo) {
        std::string record = EncodeNameRecord(test::SampleRecord(1)).value();
        sei.resize(6, ' ');
        mei.resize(6, ' ');
        memo.resize(52, ' ');
        return record.replace(0, 6, sei).replace(6, 6, mei).replace(28, 52, memo);
    };
    const std::string database =
        EncodeNameRecord(test::SampleRecord(2)).value() +
        raw("\x81", "\xFF\xFE", std::string(51, 'x') + "\x81") +  // lone lead bytes, unused ones
        raw("\x80\xA0\xFD", "\x82\x7F", "\x83 \x81\x39") +        // lead bytes before ASCII
        raw("\x8E\x52", "a", "a\nb\rc\r\n\r") +                   // lone LF and CR in the memo
        raw("\x8E\x52", "\x93\x63", "\r\n\x82\xA0\r\n");          // what the window stores
    TempDir from;
    TempDir to;
    test::WriteFile(from.File("Name.txt"), database);
    ASSERT_TRUE(ExportCsvFile(from.path(), from.File("backup.csv")).status.ok());
    const CsvFileResult imported = ImportCsvFile(to.path(), from.File("backup.csv"));
    ASSERT_TRUE(imported.status.ok()) << imported.status.message();
    EXPECT_EQ(imported.count, 5);
    EXPECT_EQ(test::ReadFile(to.File("Name.txt")), database);
    const std::string& warning = imported.status.message();
    for (const char* row : {"3行目の「姓」", "3行目の「名」", "3行目の「備考」", "4行目の「姓」",
                            "4行目の「名」", "4行目の「備考」", "5行目の「備考」"}) {
        EXPECT_TRUE(Contains(warning, std::string(row) + "に入力画面では扱えないバイトがあります"))
            << row << "\n"
            << warning;
    }
    EXPECT_FALSE(Contains(warning, "2行目")) << warning;
    EXPECT_FALSE(Contains(warning, "6行目")) << warning;
    EXPECT_FALSE(Contains(warning, "5行目の「姓」")) << warning;
}

// A kept byte counts as one byte of its field: a text too long is still cut after the last whole
// character that fits, never inside a double-byte one.
TEST(CsvFileTest, AStoredTextTooLongIsCutBetweenCharacters) {
    std::string aLot;
    for (int i = 0; i < 26; ++i) aLot += "あ";
    struct Case {
        std::string NameRecord::*field;
        std::string text;
        std::string stored;  // the field's bytes
    };
    const Case cases[] = {
        {&NameRecord::姓, "\uF781あいう", "\x81\x82\xA0\x82\xA2 "},
        {&NameRecord::名, "あ\uF7FFいう", "\x82\xA0\xFF\x82\xA2 "},
        {&NameRecord::姓, "\uF781\uF782あい", "\x81\x82\x82\xA0\x82\xA2"},
        {&NameRecord::備考, "\uF781" + aLot, "\x81" + EncodeCp932(aLot).bytes.substr(0, 50) + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NameRecord record = test::SampleRecord(1);
        record.*c.field = c.text;
        const Expected<std::string> bytes = EncodeStoredRecord(record);
        ASSERT_TRUE(bytes.ok()) << bytes.message();
        const std::size_t offset = c.field == &NameRecord::姓   ? 0
                                   : c.field == &NameRecord::名 ? kMeiOffset
                                                                : kMemoOffset;
        EXPECT_EQ(bytes->substr(offset, c.stored.size()), c.stored);
    }
}

TEST(CsvFileTest, FileErrorsNameTheFileInJapanese) {
    TempDir dir;
    const CsvFileResult missing = ImportCsvFile(dir.path(), dir.File("none.csv"));
    EXPECT_FALSE(missing.status.ok());
    EXPECT_TRUE(Contains(missing.status.message(), "CSV ファイルを開けませんでした。"));
    EXPECT_TRUE(Contains(missing.status.message(), dir.File("none.csv")));

    ASSERT_EQ(::mkfifo(dir.File("fifo.csv").c_str(), 0600), 0);
    const CsvFileResult fifo = ImportCsvFile(dir.path(), dir.File("fifo.csv"));
    EXPECT_TRUE(Contains(fifo.status.message(), "通常のファイルではない")) << fifo.status.message();

    const CsvFileResult noDir = ExportCsvFile(dir.path(), dir.File("no/such/dir/out.csv"));
    EXPECT_FALSE(noDir.status.ok());
    EXPECT_TRUE(
        Contains(noDir.status.message(), "CSV ファイルの一時ファイルを作成できませんでした。"))
        << noDir.status.message();
    EXPECT_FALSE(test::Exists(dir.File("Name.txt")));
}

}  // namespace
}  // namespace kirobu
