#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kirobu {

// The data file beside the program that holds the stroke counts of kanji beyond the table.
inline constexpr std::string_view kKanjiDictionaryFileName = "KanjiStrokes.txt";

// Stroke counts of kanji beyond the table, indexed by code point so a lookup is one array read.
class KanjiDictionary {
public:
    KanjiDictionary() = default;

    // The count of a character, 0 when the dictionary does not hold it.
    std::int16_t Strokes(char32_t codePoint) const {
        return codePoint < counts_.size() ? counts_[codePoint] : std::int16_t{0};
    }
    std::size_t size() const { return entries_; }

    // Parses the data file's text: lines "character TAB count", optionally followed by TAB and
    // the standard form the count was taken from; '#' lines and blank lines are skipped.
    // Returns false and the 1-based number of the first malformed line.
    static bool Parse(std::string_view text, KanjiDictionary& out, std::size_t& badLine);

private:
    std::vector<std::uint8_t> counts_;
    std::size_t entries_ = 0;
};

enum class DictionaryError { None, CannotRead, BadLine };

struct KanjiDictionaryLoad {
    KanjiDictionary dictionary;  // empty unless error is None
    DictionaryError error = DictionaryError::None;
    std::size_t badLine = 0;  // for BadLine
    int errnoValue = 0;       // for CannotRead
};

// Reads kKanjiDictionaryFileName from the data directory (given with its trailing "/").
KanjiDictionaryLoad LoadKanjiDictionary(const std::string& dataDir);

// The user's message for a failed load (error not None): what is lost, the file, and why;
// errnoReason is the caller's wording of load.errnoValue, used for CannotRead.
std::string KanjiDictionaryFailure(const KanjiDictionaryLoad& load, const std::string& dataDir,
                                   std::string_view errnoReason);

}  // namespace kirobu
