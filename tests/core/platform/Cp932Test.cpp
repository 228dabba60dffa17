// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/Cp932.h"
#include "platform/Cp932Variant.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

struct RoundTrip {
    const char* text;
    const char* bytes;
};

TEST(Cp932, RoundTripsCharactersThatShiftJisVariantsDisagreeOn) {
    const RoundTrip cases[] = {
        {"－", "\x81\x7C"},  // U+FF0D, not U+2212
        {"～", "\x81\x60"},  // U+FF5E
        {"━", "\x84\xAA"},
        {"☆", "\x81\x99"},
        {"《", "\x81\x73"},
        {"Ａ", "\x82\x60"},
        {"０", "\x82\x4F"},
        {"髙", "\xFB\xFC"},  // IBM extension
        {"﨑", "\xFA\xB1"},  // IBM extension
        {"山田 A1", "\x8E\x52\x93\x63 A1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Cp932Encoding encoded = EncodeCp932(c.text);
        ASSERT_TRUE(encoded.status.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_EQ(DecodeCp932(c.bytes), c.text);
    }
}

// The decoding table is generated at build time; every code decodes as iconv decodes it on this
// machine, alone and between ASCII bytes.
TEST(Cp932, EveryCodeDecodesAsIconvDoes) {
    const iconv_t cd = iconv_open("UTF-8", "CP932");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int valid = 0;
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        std::string bytes;
        if (code > 0xFF) bytes += static_cast<char>(code >> 8);
        bytes += static_cast<char>(code & 0xFF);
        char out[16];
        char* in = bytes.data();
        char* outPointer = out;
        std::size_t inLeft = bytes.size();
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        const std::string expected(out, static_cast<std::size_t>(outPointer - out));
        ++valid;
        ASSERT_EQ(DecodeCp932("a" + bytes + "b"), "a" + expected + "b") << std::hex << code;
    }
    iconv_close(cd);
    EXPECT_GT(valid, 7000);
}

TEST(Cp932, DecodingReplacesInvalidBytesAndGoesOn) {
    // A lead byte with an invalid trail byte is one broken pair; a stray lead byte before ASCII
    // loses only itself; a lone lead byte at the end becomes one replacement.
    EXPECT_EQ(DecodeCp932("A\x81\xFF"
                          "B"),
              "A\uFFFD"
              "B");
    EXPECT_EQ(DecodeCp932("\x81"
                          "!B"),
              "\uFFFD"
              "!B");
    EXPECT_EQ(DecodeCp932("\x8E\x52\x93"), "山\uFFFD");
    EXPECT_EQ(DecodeCp932("\xFD\xFE\xFF"), "\uFFFD\uFFFD\uFFFD");
}

TEST(Cp932, EncodingNamesTheFirstUnrepresentableCharacter) {
    const Cp932Encoding encoded = EncodeCp932("山𠮷田😀");
    EXPECT_FALSE(encoded.status.ok());
    EXPECT_EQ(encoded.badCharacter, "𠮷");
    EXPECT_EQ(encoded.badIndex, 1u);
    EXPECT_EQ(encoded.status.message(), "「𠮷」は Shift-JIS（CP932）で表せない文字です。");
    EXPECT_EQ(Cp932ByteLength("山𠮷田"), 5u);
    EXPECT_EQ(Cp932ByteLength("山田ab"), 6u);
}

TEST(Cp932, FittingNeverSplitsADoubleByteCharacter) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* field;
    } cases[] = {
        {"佐々木", 6, "\x8D\xB2\x81\x58\x96\xD8"},  // three double-byte characters fill 6 bytes
        {"山田", 6, "\x8E\x52\x93\x63  "},
        {"a山田", 4, "a\x8E\x52 "},  // 田 would cross the end
        {"", 3, "   "},
        {"abcdef", 4, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FitCp932(c.text, c.width), std::string(c.field));
    }
}

TEST(Cp932, SuggestsAVariantItCanRepresent) {
    const struct {
        const char* character;
        const char* variant;  // empty: nothing to suggest
    } cases[] = {
        {"𠮷", "吉"},          // a look-alike
        {"𠮟", "叱"},          // the same character drawn differently
        {"吳", "呉"},          // the same character drawn differently
        {"\uF900", "\u8C48"},  // a compatibility ideograph and its unified form
        {"𥔎", ""},            // 崎 and 埼 both share its meaning: no guess
        {"𩸽", ""},            // no variant at all
        {"😀", ""},
        {"髙", ""},  // Shift-JIS has it
        {"山", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(Cp932Variant(c.character), c.variant);
    }
}

TEST(Utf8, SplitsIntoCodePointsAndKeepsStrayBytes) {
    const auto characters = SplitCharacters("a山𠮷\xFF");
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1], "山");
    EXPECT_EQ(characters[2], "𠮷");
    EXPECT_EQ(characters[3], "\xFF");
    EXPECT_EQ(DecodeCodePoint("𠮷"), U'\U00020BB7');
    EXPECT_EQ(EncodeCodePoint(U'\U00020BB7'), "𠮷");
}

}  // namespace
}  // namespace kirobu
