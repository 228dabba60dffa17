#include "naming/CandidateList.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "naming/CandidateStrokes.h"
#include "naming/KanaFold.h"
#include "person/PersonLimits.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

constexpr std::string_view kFileHeader =
    "# Kirobu の名前の候補: ENAMDICT の名（f, m, g の見出し）から作成\n"
    "# ENAMDICT (C) Electronic Dictionary Research and Development Group (EDRDG),\n"
    "# CC BY-SA 4.0: https://www.edrdg.org/edrdg/licence.html\n"
    "# 表記\t読み\t性別（m 男, f 女, g 両方）\t画数\n";
// Every given name of ENAMDICT takes about a fifth of this.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

char SexLetter(std::uint8_t sexes) {
    if (sexes == MaleBit) return 'm';
    if (sexes == FemaleBit) return 'f';
    return 'g';
}

std::uint8_t SexesOfLetter(std::string_view letter) {
    if (letter == "m") return MaleBit;
    if (letter == "f") return FemaleBit;
    if (letter == "g") return BothBits;
    return 0;
}

// Splits at tabs into exactly `count` fields, or returns false.
template <std::size_t count>
bool SplitTabs(std::string_view line, std::array<std::string_view, count>& fields) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i + 1 == count)) return false;
        fields[i] = line.substr(0, tab);
        if (tab != std::string_view::npos) line.remove_prefix(tab + 1);
    }
    return true;
}

// "9,2" -> {9, 2, 0}: one count per character of the name, each kMinStrokes..kMaxStrokes.
bool ParseStrokes(std::string_view text, std::size_t length, std::array<std::int16_t, 3>& out) {
    out = {};
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == length)) return false;
        const std::string_view number = text.substr(0, comma);
        int value = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size() || value < kMinStrokes ||
            value > kMaxStrokes) {
            return false;
        }
        out[i] = static_cast<std::int16_t>(value);
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return true;
}

// Fills candidate from one line; false for a malformed line.
bool ParseCandidateLine(std::string_view line, Candidate& candidate) {
    std::array<std::string_view, 4> fields;
    if (!SplitTabs(line, fields)) return false;
    candidate.sexes = SexesOfLetter(fields[2]);
    const std::size_t length = CharacterCount(fields[0]);
    if (candidate.sexes == 0 || length < 1 || length > kMaxPartCharacters || fields[1].empty() ||
        !ParseStrokes(fields[3], length, candidate.strokes)) {
        return false;
    }
    candidate.name = fields[0];
    candidate.reading = fields[1];
    candidate.foldedReading = FoldToHiragana(fields[1]);
    return true;
}

std::string LineMessage(std::size_t lineNumber) {
    return "名前の候補のファイル「" + std::string(kCandidateFileName) + "」の " +
           std::to_string(lineNumber) + " 行目が正しくありません";
}

}  // namespace

bool NameOrderLess(const Candidate& a, const Candidate& b) {
    return std::tie(a.foldedReading, a.name, a.reading) <
           std::tie(b.foldedReading, b.name, b.reading);
}

std::vector<Candidate> SelectCandidates(const std::vector<EnamdictEntry>& entries,
                                        const KanjiDictionary* beyondTable) {
    std::map<std::pair<std::string, std::string>, Candidate> unique;
    for (const EnamdictEntry& entry : entries) {
        if (entry.sexes == 0 || entry.reading.empty()) continue;
        const auto found = unique.find({entry.headword, entry.reading});
        if (found != unique.end()) {
            found->second.sexes |= entry.sexes;
            continue;
        }
        const auto strokes = CandidateStrokes(entry.headword, beyondTable);
        if (!strokes || !EncodeCp932(entry.headword).ok || !EncodeCp932(entry.reading).ok) {
            continue;
        }
        Candidate candidate{entry.headword, entry.reading, FoldToHiragana(entry.reading), *strokes,
                            entry.sexes};
        unique.emplace(std::pair{entry.headword, entry.reading}, std::move(candidate));
    }
    std::vector<Candidate> candidates;
    candidates.reserve(unique.size());
    for (auto& [key, candidate] : unique) candidates.push_back(std::move(candidate));
    std::sort(candidates.begin(), candidates.end(), NameOrderLess);
    return candidates;
}

std::string FormatCandidateFile(const std::vector<Candidate>& candidates) {
    std::string text(kFileHeader);
    for (const Candidate& candidate : candidates) {
        text += candidate.name;
        text += '\t';
        text += candidate.reading;
        text += '\t';
        text += SexLetter(candidate.sexes);
        text += '\t';
        const std::size_t length = CharacterCount(candidate.name);
        for (std::size_t i = 0; i < length; ++i) {
            if (i > 0) text += ',';
            text += std::to_string(candidate.strokes[i]);
        }
        text += '\n';
    }
    return text;
}

Expected<std::vector<Candidate>> ParseCandidateFile(std::string_view text) {
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.starts_with('#')) continue;
        if (!ParseCandidateLine(line, candidates.emplace_back())) {
            return Status::Fail(LineMessage(lineNumber));
        }
    }
    // The generator writes the file in this order; sort only a file that someone reordered.
    if (!std::is_sorted(candidates.begin(), candidates.end(), NameOrderLess)) {
        std::sort(candidates.begin(), candidates.end(), NameOrderLess);
    }
    return candidates;
}

Expected<std::vector<Candidate>> LoadCandidates(const std::string& dataDir) {
    const std::string path = dataDir + std::string(kCandidateFileName);
    const Expected<std::string> bytes = ReadWholeFile(path, "名前の候補のファイル", kMaxFileBytes);
    if (!bytes.ok()) return bytes.status();
    Expected<std::vector<Candidate>> candidates = ParseCandidateFile(*bytes);
    if (candidates.ok() && candidates->empty()) {
        return Status::Fail(
            "名前の候補のファイルに候補が1件もありません。ファイルが壊れています。"
            "\nファイル: " +
            path);
    }
    return candidates;
}

}  // namespace kirobu
