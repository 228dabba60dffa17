// SPDX-License-Identifier: GPL-3.0-or-later
#include "CandidateSelection.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "CandidateStrokes.h"
#include "naming/Candidate.h"
#include "naming/CandidateFileFormat.h"
#include "naming/KanaFold.h"
#include "platform/Cp932.h"

namespace kirobu {
namespace {

// Turns parsed ENAMDICT entries and name kanji into sorted, duplicate-free lists and lays those
// out as the bytes of the candidate file. SelectCandidates and SelectKanjiReadings do the
// filtering and sorting; FormatCandidateFile keeps the order it is given and writes header,
// candidate records, kanji records and text, one after the other. Records refer to their strings
// by offset into a shared TextPool, so the text and its size are final only once the last record
// is built. This notice opens that text.
constexpr std::string_view kNotice =
    "Kirobu の名前の候補: ENAMDICT の名（f, m, g の見出し）と KANJIDIC2 の読みから作成\n"
    "ENAMDICT, KANJIDIC2 (C) Electronic Dictionary Research and Development Group (EDRDG),\n"
    "CC BY-SA 4.0: https://www.edrdg.org/edrdg/licence.html\n";

// The folded reading leads, so names read alike stand together whether the reading was written in
// hiragana or katakana. SelectCandidates lets each pair of name and reading through once, so no
// two candidates tie and the unstable std::sort still gives a single possible order.
bool EntryLess(const CandidateEntry& a, const CandidateEntry& b) {
    return std::tie(a.foldedReading, a.name, a.reading) <
           std::tie(b.foldedReading, b.name, b.reading);
}

// The text part of the file: each distinct string once, with its offset.
class TextPool {
public:
    // The notice is not entered in offsets_, so the first string added gets the notice's length as
    // its offset.
    explicit TextPool(std::string_view notice) : text_(notice) {}
    std::uint32_t Add(const std::string& s) {
        // The size is taken before the append, so it is the offset where s will begin. If the text
        // is 200 bytes long, a new 6-byte string gets 200 and the next new one 206; adding the
        // first again returns 200 and leaves the text as it is.
        const auto [at, added] = offsets_.try_emplace(s, static_cast<std::uint32_t>(text_.size()));
        if (added) text_ += s;
        return at->second;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::map<std::string, std::uint32_t> offsets_;
};

// Writes the object's memory as it stands, so the host's byte order and the struct's layout become
// the file's; Record must be trivially copyable.
template <typename Record>
void Append(std::string& out, const Record& record) {
    out.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Counts UTF-8 bytes, not characters: あい gives 6. The result has room for at most 255.
std::uint8_t Bytes(const std::string& s) {
    return static_cast<std::uint8_t>(s.size());
}

}  // namespace

std::vector<CandidateEntry> SelectCandidates(const std::vector<EnamdictEntry>& entries,
                                             const KanjiDictionary* beyondTable,
                                             const std::unordered_set<char32_t>& registrable) {
    // The key holds the reading as written, not folded, so one name with a hiragana and a katakana
    // reading remains two candidates.
    std::map<std::pair<std::string, std::string>, CandidateEntry> unique;
    for (const EnamdictEntry& entry : entries) {
        if (entry.sexes == 0 || entry.reading.empty()) continue;
        const auto found = unique.find({entry.headword, entry.reading});
        if (found != unique.end()) {
            // A pair found here has already passed the checks below, so only its sexes grow: an
            // entry tagged m followed by one tagged f yields both bits.
            found->second.sexes |= entry.sexes;
            continue;
        }
        const auto strokes = CandidateStrokes(entry.headword, beyondTable);
        // The encoded bytes are dropped; only whether the encoding succeeds matters, and the
        // candidate keeps its UTF-8 text.
        if (!strokes || !EncodeCp932(entry.headword).status.ok() ||
            !EncodeCp932(entry.reading).status.ok() ||
            !ReadingFitsSpelling(entry.headword, entry.reading)) {
            continue;
        }
        CandidateEntry candidate{entry.headword,
                                 entry.reading,
                                 FoldToHiragana(entry.reading),
                                 *strokes,
                                 {},
                                 entry.sexes,
                                 0};
        // A name with a count beyond the limit in the old form is left out of that ranking.
        if (const auto kyu = CandidateStrokes(entry.headword, beyondTable, CountingSchool::Kyu)) {
            // Without this assignment all three counts stay 0, which a counted first character
            // cannot have.
            candidate.kyuStrokes = *kyu;
        }
        if (IsRegistrableName(entry.headword, registrable)) candidate.flags |= RegistrableFlag;
        unique.emplace(std::pair{entry.headword, entry.reading}, std::move(candidate));
    }
    std::vector<CandidateEntry> candidates;
    candidates.reserve(unique.size());
    for (auto& [key, candidate] : unique) candidates.push_back(std::move(candidate));
    // The map ran by headword, so the order by folded reading has to be made here.
    std::sort(candidates.begin(), candidates.end(), EntryLess);
    return candidates;
}

std::vector<KanjiEntry> SelectKanjiReadings(const std::vector<NameKanji>& kanji,
                                            const KanjiDictionary* beyondTable) {
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<KanjiEntry> readings;
    for (const NameKanji& entry : kanji) {
        const auto strokes = CandidateStrokes(entry.character, beyondTable);
        if (!strokes || !EncodeCp932(entry.character).status.ok()) continue;
        const auto kyu = CandidateStrokes(entry.character, beyondTable, CountingSchool::Kyu);
        // Only slot 0 is used, as the entry is a single character. An old-form count out of range
        // is stored as 0 and the reading is still kept.
        const std::array<std::int16_t, 2> counts{(*strokes)[0], kyu ? (*kyu)[0] : std::int16_t{0}};
        for (const std::string& reading : entry.readings) {
            const std::string folded = FoldToHiragana(reading);
            // Two readings that fold to the same hiragana, such as アイ and あい, give one entry per
            // character.
            if (!seen.emplace(folded, entry.character).second) continue;
            readings.push_back({folded, entry.character, counts});
        }
    }
    std::sort(readings.begin(), readings.end(), [](const KanjiEntry& a, const KanjiEntry& b) {
        return std::tie(a.reading, a.character) < std::tie(b.reading, b.character);
    });
    return readings;
}

std::string FormatCandidateFile(const std::vector<CandidateEntry>& candidates,
                                const std::vector<KanjiEntry>& kanji) {
    TextPool text(kNotice);
    std::string records;
    for (const CandidateEntry& c : candidates) {
        CandidateRecord record{};
        record.name = text.Add(c.name);
        record.reading = text.Add(c.reading);
        // A reading already in hiragana equals its folded form, so both fields get the same offset
        // and the text is stored once.
        record.folded = text.Add(c.foldedReading);
        record.nameBytes = Bytes(c.name);
        record.readingBytes = Bytes(c.reading);
        record.foldedBytes = Bytes(c.foldedReading);
        record.sexes = c.sexes;
        record.flags = c.flags;
        for (std::size_t i = 0; i < 3; ++i) {
            // The narrowing loses nothing for selected candidates, whose counts are at most 24.
            // Row 0 holds the modern counts, row 1 the old-form ones.
            record.strokes[0][i] = static_cast<std::uint8_t>(c.strokes[i]);
            record.strokes[1][i] = static_cast<std::uint8_t>(c.kyuStrokes[i]);
        }
        Append(records, record);
    }
    for (const KanjiEntry& k : kanji) {
        KanjiRecord record{};
        record.reading = text.Add(k.reading);
        record.character = text.Add(k.character);
        record.readingBytes = Bytes(k.reading);
        record.characterBytes = Bytes(k.character);
        record.strokes[0] = static_cast<std::uint8_t>(k.strokes[0]);
        record.strokes[1] = static_cast<std::uint8_t>(k.strokes[1]);
        Append(records, record);
    }
    CandidateFileHeader header{};
    std::memcpy(header.magic, kCandidateFileMagic.data(), sizeof header.magic);
    header.candidates = static_cast<std::uint32_t>(candidates.size());
    header.kanji = static_cast<std::uint32_t>(kanji.size());
    header.textBytes = static_cast<std::uint32_t>(text.Text().size());
    // The notice is part of the text, so these bytes are also included in textBytes.
    header.noticeBytes = static_cast<std::uint32_t>(kNotice.size());
    std::string out;
    Append(out, header);
    return out + records + text.Text();
}

}  // namespace kirobu
