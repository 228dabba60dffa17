// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/KanjiDictionary.h"

#include <algorithm>
#include <charconv>

#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

// Loads stroke counts from text files into arrays indexed by code point. A file is read whole,
// ParseLines cuts it into entries with the line parser for its format, and only after the whole
// text has parsed are the entries spread into an array. LoadKanjiDictionary joins these steps: a
// failure in the modern data fails the load, while one in the old-form data keeps the modern
// counts and adds a warning.
constexpr int kMaxStrokes = 99;  // what a two-character stroke box can show
// Every code point with a short line is far less than this.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
constexpr std::string_view kBeyondLost =
    "表にない漢字の画数を補う辞書を読めませんでした。表にない漢字の画数は0のままになります。";
constexpr std::string_view kKyuLost =
    "旧字体の画数の辞書を読めませんでした。画数は新字体で数えます。";

// One parsed line before it is placed by code point; strokes may also hold kUndecided when it
// comes from the old-form data.
struct Entry {
    char32_t codePoint;
    std::uint8_t strokes;
};

// One data line: a single well-formed character, a TAB, a count of 1..99, then at most a TAB
// and further text.
bool ParseLine(std::string_view line, Entry& entry) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    const std::string_view character = line.substr(0, tab);
    if (CharacterCount(character) != 1) return false;
    entry.codePoint = DecodeCodePoint(character);
    if (entry.codePoint == U'\uFFFD') return false;
    std::string_view count = line.substr(tab + 1);
    // Without a second TAB find gives npos and substr keeps the whole rest, so "12" and "12 TAB
    // text" both leave "12".
    count = count.substr(0, count.find('\t'));
    int value = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
    // from_chars stops at the first non-digit, so the end check is what rejects "12a"; an empty
    // count is already an error.
    if (error != std::errc() || end != count.data() + count.size()) return false;
    // Zero is refused because it marks an absent character in the arrays, and the upper limit
    // keeps a count below kUndecided (255).
    if (value < 1 || value > kMaxStrokes) return false;
    entry.strokes = static_cast<std::uint8_t>(value);
    return true;
}

// A line "character TAB ? TAB why": a character whose old-form count the data left undecided.
bool ParseUndecidedLine(std::string_view line, Entry& entry) {
    const std::size_t tab = line.find('\t');
    // The TAB after "?" is required: a line ending in "?" fails here and in ParseLine as well.
    if (tab == std::string_view::npos || line.substr(tab + 1, 2) != "?\t") return false;
    const std::string_view character = line.substr(0, tab);
    if (CharacterCount(character) != 1) return false;
    entry.codePoint = DecodeCodePoint(character);
    return entry.codePoint != U'\uFFFD';
}

// Every data line of a file's text through parseLine; '#' lines and blank lines are skipped.
template <typename ParseOne>
bool ParseLines(std::string_view text, std::size_t& badLine, std::vector<Entry>& entries,
                ParseOne parseLine) {
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Skipped lines have already been counted, so badLine is the line's position in the file
        // itself.
        if (line.empty() || line.front() == '#') continue;
        Entry entry{};
        if (!parseLine(line, entry)) {
            badLine = lineNumber;
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}

char32_t HighestCodePoint(const std::vector<Entry>& entries) {
    char32_t highest = 0;
    for (const Entry& entry : entries) highest = std::max(highest, entry.codePoint);
    return highest;
}

// Reads one data file; a failure's message says first what is lost.
Expected<std::string> ReadDataFile(const std::string& path, std::string_view fileName,
                                   std::string_view lost) {
    Expected<std::string> text = ReadWholeFile(path, fileName, kMaxFileBytes);
    if (text.ok()) return text;
    return Status::Fail(std::string(lost) + "\n" + text.message(), text.error());
}

Status Damaged(std::string_view lost, const std::string& path, const std::string& reason) {
    return Status::Fail(std::string(lost) + "\nファイル: " + path + "\n理由: " + reason);
}

std::string BadLine(std::size_t line) {
    return std::to_string(line) + "行目の形式が正しくありません";
}

}  // namespace

bool KanjiDictionary::Parse(std::string_view text, KanjiDictionary& out, std::size_t& badLine) {
    std::vector<Entry> entries;
    if (!ParseLines(text, badLine, entries,
                    [](std::string_view line, Entry& entry) { return ParseLine(line, entry); })) {
        return false;
    }
    KanjiDictionary dictionary;
    // One slot more than the highest code point makes that code point a valid index; if it is
    // 0x3400, the array has 0x3401 slots.
    dictionary.counts_.assign(entries.empty() ? 0 : HighestCodePoint(entries) + 1, 0);
    for (const Entry& entry : entries) {
        // A repeated character finds its slot filled, so it counts once towards size() and its
        // last line sets the strokes.
        if (dictionary.counts_[entry.codePoint] == 0) ++dictionary.entries_;
        dictionary.counts_[entry.codePoint] = entry.strokes;
    }
    // out is replaced only here, so a malformed line leaves the caller's dictionary as it was.
    out = std::move(dictionary);
    return true;
}

bool KanjiDictionary::ParseKyu(std::string_view text, std::size_t& badLine) {
    std::vector<Entry> entries;
    if (!ParseLines(text, badLine, entries, [](std::string_view line, Entry& entry) {
            // The undecided form has to be tried first, since ParseLine rejects "?" as a count.
            if (ParseUndecidedLine(line, entry)) {
                entry.strokes = kUndecided;
                return true;
            }
            return ParseLine(line, entry);
        })) {
        return false;
    }
    // A text without entries leaves the array empty, so HasKyu returns false and LookupStrokes
    // uses the modern counts.
    kyu_.assign(entries.empty() ? 0 : HighestCodePoint(entries) + 1, 0);
    for (const Entry& entry : entries) kyu_[entry.codePoint] = entry.strokes;
    return true;
}

Expected<KanjiDictionary> LoadKanjiDictionary(const std::string& dataDir, CountingSchool school) {
    const std::string path = dataDir + std::string(kKanjiDictionaryFileName);
    const Expected<std::string> text = ReadDataFile(path, kKanjiDictionaryFileName, kBeyondLost);
    if (!text.ok()) return text.status();
    KanjiDictionary dictionary;
    std::size_t badLine = 0;
    if (!KanjiDictionary::Parse(*text, dictionary, badLine)) {
        return Damaged(kBeyondLost, path, BadLine(badLine));
    }
    // The program's data file always holds entries: an empty one is damaged.
    if (dictionary.size() == 0) return Damaged(kBeyondLost, path, "画数のデータが1件もありません");
    // For Shin the old-form file is not opened, so its absence causes no warning.
    if (school != CountingSchool::Kyu) return dictionary;
    const std::string kyuPath = dataDir + std::string(kKyuDictionaryFileName);
    const Expected<std::string> kyu = ReadDataFile(kyuPath, kKyuDictionaryFileName, kKyuLost);
    if (!kyu.ok()) return {std::move(dictionary), Status::Warn(kyu.message(), kyu.error())};
    if (!dictionary.ParseKyu(*kyu, badLine)) {
        Status damaged = Damaged(kKyuLost, kyuPath, BadLine(badLine));
        // Only the text of the failure is reused: as a warning it travels with the modern counts
        // instead of replacing them.
        return {std::move(dictionary), Status::Warn(damaged.message())};
    }
    return dictionary;
}

}  // namespace kirobu
