// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "namedb/NameRecord.h"
#include "namedb/StoredText.h"

namespace kirobu {
namespace {

// The fixture's three records as the program holds them: texts keep their filling spaces.
std::vector<NameRecord> FixtureRecords() {
    // Each text is padded to its field's width in Shift-JIS bytes, not in characters: "山田" is four
    // bytes plus two spaces, and "メモ" is four plus 48 to fill the 52 of the memo. 258 is 0x0102,
    // so swapped bytes would read as 513, and -2 checks that the sign survives.
    return {
        {"山田  ", "太郎  ", {3, 5, 0, 4, 9, 0}, 1, 1, "メモ" + std::string(48, ' ')},
        {"佐々木", "一    ", {7, 3, 4, 1, 0, 0}, 2, 2, "1行目\r\n2行目" + std::string(40, ' ')},
        {"林    ",
         "前後  ",
         {8, 258, 0, 9, -2, 0},
         0,
         3,
         "  空白\rと\n改\t行  " + std::string(35, ' ')},
    };
}

TEST(NameRecordTest, EncodesAndDecodesTheHandWrittenFixtureByteForByte) {
    const std::string fixture = test::FixtureBytes();
    // Stops here when the size is wrong, since the loop below cuts one slice of kNameRecordSize
    // for each of the three records.
    ASSERT_EQ(fixture.size(), 3 * kNameRecordSize);
    const std::vector<NameRecord> records = FixtureRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const std::string bytes = fixture.substr(i * kNameRecordSize, kNameRecordSize);
        // Decoding keeps the filling spaces, so the padded fixture texts must match exactly.
        EXPECT_EQ(DecodeNameRecord(bytes), records[i]);
        // Unpadded texts give the same bytes: the encoder fills the fields itself.
        NameRecord typed = records[i];
        typed.姓 = TrimTrailingSpaces(typed.姓);
        typed.名 = TrimTrailingSpaces(typed.名);
        typed.備考 = TrimTrailingSpaces(typed.備考);
        const Expected<std::string> encoding = EncodeNameRecord(typed);
        // The bytes are only read after this check, because a refused record has a message instead
        // of an encoding.
        ASSERT_TRUE(encoding.ok());
        EXPECT_EQ(*encoding, bytes);
    }
}

TEST(NameRecordTest, FitsTextsToTheirFieldsWithoutSplittingACharacter) {
    struct Case {
        const char* what;
        std::string sei;
        std::string memo;
        std::string seiBytes;
        std::string memoBytes;
    };
    // 26 characters of two bytes fill the 52-byte memo exactly, so anything added must be cut.
    const std::string kanji26 = [] {
        std::string s;
        for (int i = 0; i < 26; ++i) s += "漢";  // 8A BF
        return s;
    }();
    const std::string kanjiBytes26 = [] {
        std::string s;
        for (int i = 0; i < 26; ++i) s += "\x8A\xBF";
        return s;
    }();
    // In the last case "a" shifts the characters by one byte: 1 + 25 * 2 = 51, and the 26th
    // character would need bytes 52 and 53. It is dropped whole and a space fills the last byte.
    const Case cases[] = {
        {"three characters fill six bytes", "佐々木", "", "\x8D\xB2\x81\x58\x96\xD8",
         std::string(52, ' ')},
        {"two characters and two spaces", "山田", "", "\x8E\x52\x93\x63  ", std::string(52, ' ')},
        {"a fourth character is cut", "佐々木木", "", "\x8D\xB2\x81\x58\x96\xD8",
         std::string(52, ' ')},
        {"27 double-byte characters keep 26", "林", kanji26 + "漢", "\x97\xD1    ", kanjiBytes26},
        {"a half character does not fit", "林", "a" + kanji26, "\x97\xD1    ",
         "a" + kanjiBytes26.substr(0, 50) + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameRecord record;
        record.姓 = c.sei;
        record.備考 = c.memo;
        const Expected<std::string> encoding = EncodeNameRecord(record);
        ASSERT_TRUE(encoding.ok());
        ASSERT_EQ(encoding->size(), kNameRecordSize);
        EXPECT_EQ(encoding->substr(0, 6), c.seiBytes);
        // The memo starts at 28: two names of 6 bytes, six numbers of 2, and 4 bytes for the last
        // two numbers.
        EXPECT_EQ(encoding->substr(28), c.memoBytes);
    }
}

TEST(NameRecordTest, RefusesACharacterShiftJisCannotRepresent) {
    struct Case {
        NameRecord record;
        // Only labels the trace; the check itself compares the whole message, which names the
        // field too.
        const char* field;
        const char* character;
        const char* message;  // with the variant Shift-JIS has, when there is one
    };
    // One bad character per text field, at the start, at the end and in the middle of a text. Only
    // the first has a variant, so only its message ends with a suggestion.
    const Case cases[] = {
        {{"𠮷田", "", {0, 0, 0, 0, 0, 0}, 0, 0, ""},
         "姓",
         "𠮷",
         "姓に保存できない文字「𠮷」が含まれています（「吉」なら保存できます）。"},
        {{"山田", "花😀", {0, 0, 0, 0, 0, 0}, 0, 0, ""},
         "名",
         "😀",
         "名に保存できない文字「😀」が含まれています。"},
        {{"山田", "", {0, 0, 0, 0, 0, 0}, 0, 0, "メモ ✓ です"},
         "備考",
         "✓",
         "備考に保存できない文字「✓」が含まれています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const Expected<std::string> encoding = EncodeNameRecord(c.record);
        EXPECT_FALSE(encoding.ok());
        EXPECT_EQ(encoding.message(), c.message);
    }
}

TEST(NameRecordTest, CompletesAPartialRecordWithBlanksAndShowsBrokenBytes) {
    const std::string fixture = test::FixtureBytes();
    // 19 bytes: both names, S1..S3 (3, 5, 0) and the low byte of M1.
    const NameRecord partial = DecodeNameRecord(fixture.substr(0, 19));
    // M1 is 4 because its missing high byte counts as zero. The numbers after it become 0 and the
    // memo 52 spaces.
    const NameRecord expected{"山田  ", "太郎  ", {3, 5, 0, 4, 0, 0}, 0, 0, std::string(52, ' ')};
    EXPECT_EQ(partial, expected);

    // A lead byte at the end of the field, cut from its trail byte.
    const NameRecord broken = DecodeNameRecord("\x8E\x52\x93\x63 \x93" + fixture.substr(6));
    // The lone lead byte becomes one U+FFFD and must not pair with the first byte of the next
    // field.
    EXPECT_EQ(broken.姓, "山田 \xEF\xBF\xBD");
}

TEST(NameRecordTest, TrimsOnlyAsciiSpaces) {
    // The ideographic space before the last ASCII space stays, and trimming stops there.
    EXPECT_EQ(TrimSpaces("  メモ　 "), "メモ　");
    EXPECT_EQ(TrimSpaces("    "), "");
    EXPECT_EQ(TrimTrailingSpaces(" 山田  "), " 山田");
    EXPECT_EQ(TrimTrailingSpaces("a b" + std::string(21, ' ')), "a b");
    EXPECT_EQ(TrimTrailingSpaces(std::string(16, ' ')), "");
}

// Dropping the filling from the bytes before decoding gives the texts that decoding and then
// trimming give: also where a space follows a lone lead byte, a CR or LF ends the memo, a field
// is all filling or the record is cut short.
TEST(NameRecordTest, DecodingWithoutTheFillingIsDecodingThenTrimming) {
    const std::string whole = test::FixtureBytes().substr(0, kNameRecordSize);
    // Pads or cuts both texts to their exact widths, so the replacements leave the record's length
    // and the later offsets unchanged.
    const auto with = [&whole](std::string sei, std::string memo) {
        sei.resize(kNameFieldWidth, ' ');
        memo.resize(kMemoFieldWidth, ' ');
        std::string record = whole;
        return record.replace(0, kNameFieldWidth, sei).replace(kMemoOffset, kMemoFieldWidth, memo);
    };
    // The bytes 81 40 are an ideographic space, which must survive trimming. The last two records
    // end 22 bytes into the memo and four bytes into the second name.
    const std::string records[] = {
        whole,
        with("\x93 ", "memo\r"),
        with("      ", std::string(51, ' ') + "\x81"),
        with("a  \x81", "\x83 \x81\x39\n"),
        with("\x81\x40", "x\r\n" + std::string(20, ' ') + "\xFF"),
        whole.substr(0, 50),
        whole.substr(0, 10),
    };
    using Decoder = void (*)(std::string_view, NameRecord&);
    // Each trimming decoder is compared only with the full decoder of its own pair.
    const std::pair<Decoder, Decoder> decoders[] = {
        {DecodeNameRecordInto, DecodeTrimmedRecordInto},
        {DecodeStoredRecordInto, DecodeStoredTrimmedRecordInto}};
    for (const std::string& bytes : records) {
        // The records hold bytes that are not valid text, so the trace prints them escaped.
        SCOPED_TRACE(testing::PrintToString(bytes));
        for (const auto& [full, trimmed] : decoders) {
            NameRecord expected;
            full(bytes, expected);
            for (std::string* text : {&expected.姓, &expected.名, &expected.備考}) {
                *text = std::string(TrimTrailingSpaces(*text));
            }
            // Starts with old texts to prove that the decoder replaces them, even where the field
            // is all filling and the result is empty.
            NameRecord decoded{"old", "old", {}, 0, 0, "old"};
            trimmed(bytes, decoded);
            EXPECT_EQ(decoded, expected);
        }
    }
}

}  // namespace
}  // namespace kirobu
