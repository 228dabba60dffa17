// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameKanji.h"

#include "naming/KanaFold.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

// Reads the tab-separated kanji list and checks names against it. ParseNameKanji gives up at the
// first malformed line; CodePointsOf turns its result into the set in which IsRegistrableName
// looks up each character. Kana and the marks accepted here pass without being in that set.
bool IsNameKana(char32_t c) {
    return (c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヶ') || c == U'ー' || c == U'々' ||
           c == U'ゝ' || c == U'ゞ' || c == U'ヽ' || c == U'ヾ';
}

std::vector<std::string> SplitSpaces(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        // A space at the front adds no word, so repeated, leading or trailing spaces never yield
        // empty ones.
        if (space != 0) words.emplace_back(text.substr(0, space));
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return words;
}

}  // namespace

std::optional<std::vector<NameKanji>> ParseNameKanji(std::string_view text, std::size_t& badLine) {
    std::vector<NameKanji> kanji;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without '\n' takes all that is left, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and # lines are skipped, so badLine matches the line number in the
        // file.
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // With either tab missing the kind is empty, and the check below rejects the line.
        const std::string_view kind =
            tab2 == std::string_view::npos ? "" : line.substr(tab1 + 1, tab2 - tab1 - 1);
        NameKanji entry{std::string(line.substr(0, tab1)), kind == "j", {}};
        if ((kind != "j" && kind != "n") || CharacterCount(entry.character) != 1) {
            badLine = lineNumber;
            return std::nullopt;
        }
        // Both tabs exist by now, since kind is j or n. The fields 愛, j and "あい まな" give a joyo
        // kanji with two readings; an empty third field gives a kanji with none.
        entry.readings = SplitSpaces(line.substr(tab2 + 1));
        for (const std::string& reading : entry.readings) {
            if (!IsKanaText(reading)) {
                badLine = lineNumber;
                return std::nullopt;
            }
        }
        kanji.push_back(std::move(entry));
    }
    return kanji;
}

std::unordered_set<char32_t> CodePointsOf(const std::vector<NameKanji>& kanji) {
    std::unordered_set<char32_t> codePoints;
    for (const NameKanji& entry : kanji) codePoints.insert(DecodeCodePoint(entry.character));
    return codePoints;
}

bool IsRegistrableName(std::string_view name, const std::unordered_set<char32_t>& kanji) {
    // The loop would let an empty name through, having no character to object to.
    if (name.empty()) return false;
    for (std::string_view character : SplitCharacters(name)) {
        const char32_t c = DecodeCodePoint(character);
        if (!IsNameKana(c) && !kanji.contains(c)) return false;
    }
    return true;
}

}  // namespace kirobu
