// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"
#include "strokes/CountingSchool.h"

namespace kirobu {

// The data file beside the program that holds the stroke counts of kanji beyond the table.
inline constexpr std::string_view kKanjiDictionaryFileName = "KanjiStrokes.txt";

// The data file beside the program that holds the old-form (旧字体) counts of kanji.
inline constexpr std::string_view kKyuDictionaryFileName = "KanjiStrokesKyu.txt";

// A character's count in the old-form data: strokes 0 when the data does not hold it; undecided
// when the data holds it but could not decide its old form, so the modern count stands.
struct KyuEntry {
    std::int16_t strokes = 0;
    bool undecided = false;
};

// Stroke counts of kanji beyond the table, indexed by code point so a lookup is one array read,
// and, when loaded for the 旧字体 school, the old-form counts of every kanji.
class KanjiDictionary {
public:
    KanjiDictionary() = default;

    // The count of a character, 0 when the dictionary does not hold it.
    std::int16_t Strokes(char32_t codePoint) const {
        return codePoint < counts_.size() ? counts_[codePoint] : std::int16_t{0};
    }
    std::size_t size() const { return entries_; }

    KyuEntry Kyu(char32_t codePoint) const {
        if (codePoint >= kyu_.size() || kyu_[codePoint] == 0) return {};
        if (kyu_[codePoint] == kUndecided) return {0, true};
        return {kyu_[codePoint], false};
    }
    bool HasKyu() const { return !kyu_.empty(); }

    // Parses the data file's text: lines "character TAB count", optionally followed by TAB and
    // the standard form the count was taken from; '#' lines and blank lines are skipped.
    // Returns false and the 1-based number of the first malformed line.
    static bool Parse(std::string_view text, KanjiDictionary& out, std::size_t& badLine);

    // Parses the old-form data file's text into this dictionary's old-form counts: lines
    // "character TAB count[ TAB further text]" as in Parse, or "character TAB ? TAB why" for a
    // character left undecided. On a malformed line returns false, keeps the old-form counts as
    // they were and sets the line's 1-based number.
    bool ParseKyu(std::string_view text, std::size_t& badLine);

private:
    static constexpr std::uint8_t kUndecided = 0xFF;
    std::vector<std::uint8_t> counts_;
    std::vector<std::uint8_t> kyu_;
    std::size_t entries_ = 0;
};

// Reads kKanjiDictionaryFileName from the data directory (given with its trailing "/"), and for
// the 旧字体 school also kKyuDictionaryFileName. A kanji dictionary that cannot be read, has a
// malformed line or holds no entry fails with the user's message: what is lost, the file, and
// why. When only the old-form data fails, the modern counts come with that message as a warning.
Expected<KanjiDictionary> LoadKanjiDictionary(const std::string& dataDir,
                                              CountingSchool school = CountingSchool::Shin);

}  // namespace kirobu
