#include "strokes/KanjiDictionary.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr int kMaxStrokes = 99;  // what a two-character stroke box can show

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
    count = count.substr(0, count.find('\t'));
    int value = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
    if (error != std::errc() || end != count.data() + count.size()) return false;
    if (value < 1 || value > kMaxStrokes) return false;
    entry.strokes = static_cast<std::uint8_t>(value);
    return true;
}

// A line "character TAB ? TAB why": a character whose old-form count the data left undecided.
bool ParseUndecidedLine(std::string_view line, Entry& entry) {
    const std::size_t tab = line.find('\t');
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

// The whole file, or the errno of the failed open or read.
int ReadWholeFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[65536];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return error;
}

}  // namespace

bool KanjiDictionary::Parse(std::string_view text, KanjiDictionary& out, std::size_t& badLine) {
    std::vector<Entry> entries;
    if (!ParseLines(text, badLine, entries,
                    [](std::string_view line, Entry& entry) { return ParseLine(line, entry); })) {
        return false;
    }
    KanjiDictionary dictionary;
    dictionary.counts_.assign(entries.empty() ? 0 : HighestCodePoint(entries) + 1, 0);
    for (const Entry& entry : entries) {
        if (dictionary.counts_[entry.codePoint] == 0) ++dictionary.entries_;
        dictionary.counts_[entry.codePoint] = entry.strokes;
    }
    out = std::move(dictionary);
    return true;
}

bool KanjiDictionary::ParseKyu(std::string_view text, std::size_t& badLine) {
    std::vector<Entry> entries;
    if (!ParseLines(text, badLine, entries, [](std::string_view line, Entry& entry) {
            if (ParseUndecidedLine(line, entry)) {
                entry.strokes = kUndecided;
                return true;
            }
            return ParseLine(line, entry);
        })) {
        return false;
    }
    kyu_.assign(entries.empty() ? 0 : HighestCodePoint(entries) + 1, 0);
    for (const Entry& entry : entries) kyu_[entry.codePoint] = entry.strokes;
    return true;
}

KanjiDictionaryLoad LoadKanjiDictionary(const std::string& dataDir, CountingSchool school) {
    KanjiDictionaryLoad load;
    std::string text;
    load.errnoValue = ReadWholeFile(dataDir + std::string(kKanjiDictionaryFileName), text);
    if (load.errnoValue != 0) {
        load.error = DictionaryError::CannotRead;
        return load;
    }
    if (!KanjiDictionary::Parse(text, load.dictionary, load.badLine)) {
        load.error = DictionaryError::BadLine;
        return load;
    }
    if (school != CountingSchool::Kyu) return load;
    load.fileName = kKyuDictionaryFileName;
    text.clear();
    load.errnoValue = ReadWholeFile(dataDir + std::string(kKyuDictionaryFileName), text);
    if (load.errnoValue != 0) {
        load.error = DictionaryError::CannotRead;
    } else if (!load.dictionary.ParseKyu(text, load.badLine)) {
        load.error = DictionaryError::BadLine;
    }
    return load;
}

std::string KanjiDictionaryFailure(const KanjiDictionaryLoad& load, const std::string& dataDir,
                                   std::string_view errnoReason) {
    std::string text =
        load.fileName == kKyuDictionaryFileName
            ? "旧字体の画数の辞書を読めませんでした。画数は新字体で数えます。\nファイル: "
            : "表にない漢字の画数を補う辞書を読めませんでした。表にない漢字の画数は0のままになりま"
              "す。\nファイル: ";
    text += dataDir + std::string(load.fileName);
    text += "\n理由: ";
    if (load.error == DictionaryError::BadLine) {
        text += std::to_string(load.badLine) + "行目の形式が正しくありません";
    } else {
        text += errnoReason;
    }
    return text;
}

}  // namespace kirobu
