// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "namedb/CsvFormat.h"
#include "platform/Cp932.h"

namespace kirobu {
namespace {

// Checks the conversion between name records and CSV text in memory, without touching a file.
// ExportCsv is compared with literal text, ImportCsv with expected records, and the two with each
// other in both flavours. Where records are compared as stored bytes, EncodeNameRecord pads both
// sides, so filling spaces dropped on the way do not count as a difference. Messages and warnings
// are compared word for word, so rewording one in the importer means changing it here too. The
// header is row 1 in them, which makes the first data row 2.
constexpr const char* kHeader = "番号,姓,名,画数1,画数2,画数3,画数4,画数5,画数6,性別,年齢,備考\r\n";

// A comma, a quote or a line break makes a field quoted, while spaces at its ends alone do not. A
// quote inside is doubled as well: a field of five characters with two quotes, such as 言う"こと",
// grows by two doubled and two enclosing quotes.
TEST(CsvFormatTest, QuotesOnlyWhatNeedsIt) {
    const struct {
        const char* field;
        const char* quoted;
    } cases[] = {
        {"", ""},
        {"山田", "山田"},
        {" 前後の空白 ", " 前後の空白 "},
        {"a,b", "\"a,b\""},
        {"言う\"こと\"", "\"言う\"\"こと\"\"\""},
        {"一行目\r\n二行目", "\"一行目\r\n二行目\""},
        {"\n", "\"\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(QuoteCsvField(c.field), c.quoted);
    }
}

// Stored texts are filled with spaces to their field's width; the export drops those at the end
// but keeps the CR LF inside the memo. 番号 is no part of a record: it is the position, counted from
// 1. Sex 1 becomes 男 and 0 an empty cell; age 1 becomes 成人 and 2 未成年.
TEST(CsvFormatTest, ExportsHeaderAndRowsWithoutFilling) {
    const std::vector<NameRecord> records{
        {"山田  ",
         "太郎  ",
         {3, 5, 0, 4, 9, 0},
         1,
         1,
         "電話,\"要\"\r\n午後" + std::string(30, ' ')},
        {"林    ", "一    ", {8, 0, 0, 1, 0, 0}, 0, 2, std::string(52, ' ')},
    };
    EXPECT_EQ(ExportCsv(records),
              std::string(kHeader) +
                  "1,山田,太郎,3,5,0,4,9,0,男,成人,\"電話,\"\"要\"\"\r\n午後\"\r\n"
                  "2,林,一,8,0,0,1,0,0,,未成年,\r\n");
    // No records still give a header, so the export of an empty database can be imported again.
    EXPECT_EQ(ExportCsv({}), kHeader);
}

TEST(CsvFormatTest, ImportReadsWhatExportWrote) {
    // The leading spaces in 名 and in the memo must survive, since only filling at the end may be
    // dropped. The memo also holds a comma, a quote and line breaks, and 髙 and 﨑 are in CP932 only
    // as extension characters.
    const std::vector<NameRecord> records{
        {"佐々木", " 一   ", {7, 3, 4, 1, 0, 0}, 2, 2, "  前の空白\r\n,\"\r\n"},
        {"髙    ", "﨑    ", {10, 0, 0, 11, 0, 0}, 0, 0, ""},
    };
    for (const CsvFlavour flavour : {CsvFlavour::Utf8, CsvFlavour::ExcelUtf8}) {
        const Expected<CsvImport> imported = ImportCsv(ExportCsv(records, flavour));
        ASSERT_TRUE(imported.ok()) << imported.message();
        ASSERT_EQ(imported->records.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(i);
            // The originals carry filling spaces and the imported texts may not, so comparing the
            // structs could fail for equal records; encoding fills both to the same width.
            EXPECT_EQ(EncodeNameRecord(imported->records[i]).value(),
                      EncodeNameRecord(records[i]).value());
        }
    }
    // The ExcelUtf8 flavour puts a UTF-8 byte order mark before the header. The import has to skip
    // it, or the first column's name would not match.
    EXPECT_EQ(ExportCsv({}, CsvFlavour::ExcelUtf8), "\xEF\xBB\xBF" + std::string(kHeader));
}

// Columns are found by their header name, so they may stand in any order and 番号 may be left out.
// Rows may end in a lone LF, an empty count cell reads as 0, and the LF inside the memo is turned
// into the CR LF that records use.
TEST(CsvFormatTest, ImportTakesColumnsByHeaderAndSpreadsheetForms) {
    const std::string csv =
        "\xEF\xBB\xBF"
        "備考,年齢,性別,画数6,画数5,画数4,画数3,画数2,画数1,名,姓\n"
        "\"一\n二\",未成年,女,,,9,,5,3,花子,山田\n";
    const NameRecord expected{"山田", "花子", {3, 5, 0, 9, 0, 0}, 2, 2, "一\r\n二"};
    // A Japanese spreadsheet saves CP932 unless told otherwise.
    for (const std::string& file : {csv, EncodeCp932(csv.substr(3)).bytes}) {
        // The CP932 file is made without the three BOM bytes, because CP932 has no such character.
        const Expected<CsvImport> imported = ImportCsv(file);
        ASSERT_TRUE(imported.ok()) << imported.message();
        ASSERT_EQ(imported->records.size(), 1u);
        EXPECT_EQ(imported->records[0], expected);
        EXPECT_TRUE(imported->warnings.empty());
    }
}

// Records the window could not have typed are written as stored and read back the same; the
// rows are named as a warning. A cell a spreadsheet would run as a formula is guarded by one '.
TEST(CsvFormatTest, OddRecordsAndFormulaCellsGoBackAsTheyWere) {
    const std::vector<NameRecord> records{
        {"山田", "", {3, 5, 0, 0, 0, 0}, 1, 1, ""},
        {"林", "一", {30, -5, 0, 1, 0, 0}, 3, -1, "=HYPERLINK(\"x\")"},
        {"=1+1", "@SUM", {1, 1, 0, 1, 0, 0}, 1, 2, "'=already"},
        {"+81", "-", {1, 1, 0, 1, 0, 0}, 2, 1, "\t\r\nx"},
    };
    const std::string csv = ExportCsv(records);
    // The guard also applies to number cells, so -5 is written as '-5. A memo that already starts
    // with '= gets one more ' and becomes ''=already; the import takes off exactly one, which
    // gives back the original.
    EXPECT_NE(csv.find(",'-5,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"'=HYPERLINK(\"\"x\"\")\""), std::string::npos) << csv;
    EXPECT_NE(csv.find(",''=already"), std::string::npos) << csv;
    EXPECT_NE(csv.find("3,'=1+1,'@SUM,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",3,'-1,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(",="), std::string::npos) << csv;
    const Expected<CsvImport> imported = ImportCsv(csv);
    ASSERT_TRUE(imported.ok()) << imported.message();
    ASSERT_EQ(imported->records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(EncodeNameRecord(imported->records[i]).value(),
                  EncodeNameRecord(records[i]).value());
    }
    // Each odd row gives one warning, its odd values joined by 、. The third and fourth records
    // only have guarded cells, which are no reason for a warning.
    EXPECT_EQ(imported->warnings,
              (std::vector<std::string>{"2行目の「名」が空です",
                                        "3行目の「画数1」が 30、3行目の「画数2」が -5、3行目の"
                                        "「性別」が 3、3行目の「年齢」が -1"}));
}

// One refused cell refuses the whole file. A count of 30 in the test above is only warned about,
// while 40000 does not fit a signed 16-bit field and is refused like a text. The long line of 300
// characters is reported as 301 bytes because one byte of its line end is counted.
TEST(CsvFormatTest, ImportRefusesTheWholeFileNamingRowAndColumn) {
    const std::string good = "1,山田,太郎,3,5,0,4,9,0,男,成人,\r\n";
    const struct {
        const char* what;
        std::string csv;
        std::string firstError;
    } cases[] = {
        {"name of 4 characters", std::string(kHeader) + "1,山田山田,太郎,0,0,0,0,0,0,,,\r\n",
         "2行目の「姓」は全角３文字（６バイト）までです。"},
        {"character outside CP932", std::string(kHeader) + "1,山田,😀,0,0,0,0,0,0,,,\r\n",
         "2行目の「名」に Shift-JIS で保存できない文字「😀」があります。"},
        {"character with a variant in CP932",
         std::string(kHeader) + "1,𠮷田,太郎,0,0,0,0,0,0,,,\r\n",
         "2行目の「姓」に Shift-JIS "
         "で保存できない文字「𠮷」があります（「吉」なら保存できます）。"},
        {"a BOM inside a name", std::string(kHeader) + "1,山田,\uFEFF太郎,0,0,0,0,0,0,,,\r\n",
         "2行目の「名」に Shift-JIS で保存できない文字「BOM（U+FEFF）」があります。"},
        {"full-width count", std::string(kHeader) + "1,山田,太郎,３,0,0,0,0,0,,,\r\n",
         "2行目の「画数1」は半角数字の 0 から 24 までの数か空欄です（全角の数字は使えません）。"},
        {"count not a number", std::string(kHeader) + "1,山田,太郎,0,0,0,0,x,0,,,\r\n",
         "2行目の「画数5」は半角数字の 0 から 24 までの数か空欄です。"},
        {"count beyond 16 bits", std::string(kHeader) + "1,山田,太郎,0,0,0,0,40000,0,,,\r\n",
         "2行目の「画数5」は半角数字の 0 から 24 までの数か空欄です。"},
        {"unknown sex", std::string(kHeader) + "1,山田,太郎,0,0,0,0,0,0,M,,\r\n",
         "2行目の「性別」は「男」「女」か空欄です。"},
        {"sex spelt out", std::string(kHeader) + "1,山田,太郎,0,0,0,0,0,0,女性,,\r\n",
         "2行目の「性別」は「男」「女」か空欄です（「女性」ではなく「女」と書きます）。"},
        {"unknown age", std::string(kHeader) + "1,山田,太郎,0,0,0,0,0,0,,大人,\r\n",
         "2行目の「年齢」は「成人」「未成年」か空欄です。"},
        {"memo of 53 bytes",
         std::string(kHeader) + "1,山田,太郎,0,0,0,0,0,0,,," + std::string(53, 'x') + "\r\n",
         "2行目の「備考」は全角２６文字（５２バイト）までです。"},
        {"short row", std::string(kHeader) + "1,山田,太郎\r\n",
         "2行目の列の数が見出しと違います（見出し 12 列、この行 3 列）。"},
        {"missing column", "姓,名\r\n山田,太郎\r\n", "1行目の見出しに「画数1」の列がありません。"},
        {"unknown column", "番号,姓,名,画数1,画数2,画数3,画数4,画数5,画数6,性別,年齢,備考,電話\r\n",
         "1行目の見出しに不明な列「電話」があります。"},
        {"stray quote", std::string(kHeader) + good + "2,山\"田,太郎,0,0,0,0,0,0,,,\r\n",
         "3行目付近の引用符（\"）の使い方が CSV として正しくありません。"},
        {"neither UTF-8 nor CP932", std::string(kHeader) + "1,\x81\x20,太郎,0,0,0,0,0,0,,,\r\n",
         "ファイルの文字コードが UTF-8 でも Shift-JIS（CP932）でもありません。どちらかで保存し直"
         "してください。"},
        {"a line longer than any record", std::string(kHeader) + std::string(300, 'x') + "\r\n",
         "2行目が長すぎます（301 バイト、1件のデータは最大 " + std::to_string(kMaxCsvRowBytes) +
             " バイト）。"},
        {"no header", "", "見出しの行がありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Expected<CsvImport> imported = ImportCsv(c.csv);
        ASSERT_FALSE(imported.ok());
        // A message has one fault per line, so only the part before the first line break is
        // compared. Without a line break find gives npos, and substr then takes the whole message.
        EXPECT_EQ(imported.message().substr(0, imported.message().find('\n')), c.firstError);
    }
}

// The import goes on after a fault so that the user can mend all of them at once. The faults are
// listed by row and, within a row, by column: two for row 2, then one for row 3.
TEST(CsvFormatTest, ImportReportsEveryFaultOfEveryRow) {
    const Expected<CsvImport> imported = ImportCsv(std::string(kHeader) +
                                                   "1,山田山田,太郎,x,0,0,0,0,0,,,\r\n"
                                                   "2,山田,太郎,0,0,0,0,0,0,x,,\r\n");
    EXPECT_EQ(imported.message(),
              "2行目の「姓」は全角３文字（６バイト）までです。\n"
              "2行目の「画数1」は半角数字の 0 から 24 までの数か空欄です。\n"
              "3行目の「性別」は「男」「女」か空欄です。");
}

}  // namespace
}  // namespace kirobu
