// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "namedb/RecordSearch.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

TEST(RecordSearchTest, FoldsWidthKanaCaseAndBlanks) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"ＡＢＣ１２３", "abc123"},            // full-width Latin and digits
        {"ﾔﾏﾀﾞ ﾀﾛｳ", "やまだたろう"},          // half-width katakana, voiced mark joined
        {"ﾊﾟﾝ", "ぱん"},                       // semi-voiced mark
        {"カタカナ・ヴァ", "かたかな・ゔぁ"},  // katakana to hiragana, ヴ included
        {"山田  ", "山田"},                    // a name field's filling
        {"佐々木　一", "佐々木一"},            // ideographic space
        {"一行目\r\n二行目", "一行目二行目"},  // memo line breaks
        {"髙橋", "髙橋"},                      // no compatibility form: unchanged
        {"か\u3099", "が"},                    // a combining mark joins the character before it
        {"ヿ①㈱", "こと1(株)"},                // compatibility forms beside kana and kanji
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FoldForSearch(c.text), c.folded);
    }
}

// Most text is folded without ICU; any character must fold as it does through NFKC, which a
// following ① (NFKC: "1") forces on the whole text.
TEST(RecordSearchTest, EveryCharacterFoldsAsThroughNfkc) {
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string character = EncodeCodePoint(c);
        ASSERT_EQ(FoldForSearch(character) + "1", FoldForSearch(character + "①"))
            << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
}

TEST(RecordSearchTest, FiltersByNameAndMemoWithoutCrossingBetweenThem) {
    const std::vector<NameRecord> records{
        {"山田  ", "太郎  ", {3, 5, 0, 4, 9, 0}, 1, 1, "ﾃﾆｽ部"},
        {"ヤマダ", "花子  ", {0, 0, 0, 7, 3, 0}, 2, 2, ""},
        {"田中  ", "一    ", {5, 4, 0, 1, 0, 0}, 1, 1, "郎党"},
    };
    const RecordSearchIndex index(records);
    const struct {
        const char* query;
        std::vector<std::size_t> matches;
    } cases[] = {
        {"", {0, 1, 2}}, {"　 ", {0, 1, 2}}, {"田太", {0}},  {"やまだ", {1}},    {"ﾃﾆｽ", {0}},
        {"テニス", {0}}, {"一郎", {}},       {"田", {0, 2}}, {"山田 太郎", {0}}, {"XYZ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(index.Filter(c.query), c.matches);
    }
}

}  // namespace
}  // namespace kirobu
