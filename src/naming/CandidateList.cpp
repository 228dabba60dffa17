// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/CandidateList.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

#include "person/PersonLimits.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

// A file larger than this is not a candidate file (today's is about 6 MB).
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

std::string BadFileMessage() {
    return "名前の候補のファイル「" + std::string(kCandidateFileName) + "」が正しくありません";
}

// A text field lies within the text.
bool InText(std::size_t textBytes, std::uint32_t offset, std::uint8_t bytes) {
    return offset <= textBytes && bytes <= textBytes - offset;
}

// Counts of a name of one to three characters: 1..24 for each character, 0 after the last.
bool ValidCounts(const std::uint8_t (&counts)[3]) {
    return counts[0] >= kMinStrokes && counts[0] <= kMaxStrokes && counts[1] <= kMaxStrokes &&
           counts[2] <= kMaxStrokes && (counts[1] != 0 || counts[2] == 0);
}

bool NoCounts(const std::uint8_t (&counts)[3]) {
    return counts[0] == 0 && counts[1] == 0 && counts[2] == 0;
}

int CountedCharacters(const std::uint8_t (&counts)[3]) {
    return (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0);
}

bool ValidCandidate(const CandidateRecord& record, std::size_t textBytes) {
    // Both schools count the same characters, or the old form has none within the limit.
    const bool kyuValid = NoCounts(record.strokes[1]) || (ValidCounts(record.strokes[1]) &&
                                                          CountedCharacters(record.strokes[1]) ==
                                                              CountedCharacters(record.strokes[0]));
    return InText(textBytes, record.name, record.nameBytes) &&
           InText(textBytes, record.reading, record.readingBytes) &&
           InText(textBytes, record.folded, record.foldedBytes) && record.nameBytes > 0 &&
           record.readingBytes > 0 && ValidCounts(record.strokes[0]) && kyuValid &&
           (record.sexes & ~(BothBits | UnknownSexBit)) == 0 && record.sexes != 0 &&
           (record.flags & ~RegistrableFlag) == 0;
}

bool ValidKanji(const KanjiRecord& record, std::size_t textBytes) {
    // The old form's count is 0 when it lies beyond the limit.
    const std::uint8_t shin = record.strokes[0], kyu = record.strokes[1];
    return InText(textBytes, record.reading, record.readingBytes) &&
           InText(textBytes, record.character, record.characterBytes) && record.readingBytes > 0 &&
           record.characterBytes > 0 && shin >= kMinStrokes && shin <= kMaxStrokes &&
           (kyu == 0 || kyu >= kMinStrokes) && kyu <= kMaxStrokes;
}

// The records of a list at offset in bytes. The file's records lie at multiples of 4 bytes from
// its start, which the mapping (or a string's own storage) aligns, so they are read in place.
template <typename Record>
const Record* RecordsAt(std::string_view bytes, std::size_t offset) {
    return reinterpret_cast<const Record*>(bytes.data() + offset);
}

// Checks every record of a list, and that the texts they are sorted by (sortKey: offset and
// length) never go down. The generator writes each text once, so a text at the same place as the
// one before is the same and needs no comparing.
template <typename Record, typename Valid, typename SortKey>
bool ValidRecords(const Record* records, std::size_t count, std::string_view text, Valid valid,
                  SortKey sortKey) {
    std::pair<std::uint32_t, std::uint8_t> before{0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        const Record& record = records[i];
        if (!valid(record, text.size())) return false;
        const std::pair<std::uint32_t, std::uint8_t> key = sortKey(record);
        if (i > 0 && key != before &&
            text.substr(key.first, key.second) < text.substr(before.first, before.second)) {
            return false;
        }
        before = key;
    }
    return true;
}

// Lays the set over the file's bytes after checking them; false for a malformed file.
bool ReadSet(std::string_view bytes, CandidateSet& set) {
    static_assert(alignof(CandidateRecord) == 4 && alignof(KanjiRecord) == 4 &&
                  sizeof(CandidateFileHeader) % 4 == 0);
    if (bytes.size() < sizeof(CandidateFileHeader) ||
        reinterpret_cast<std::uintptr_t>(bytes.data()) % 4 != 0) {
        return false;
    }
    CandidateFileHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::string_view(header.magic, sizeof header.magic) != kCandidateFileMagic) return false;
    const std::size_t nameBytes = std::size_t{header.candidates} * sizeof(CandidateRecord);
    const std::size_t kanjiBytes = std::size_t{header.kanji} * sizeof(KanjiRecord);
    if (bytes.size() != sizeof header + nameBytes + kanjiBytes + header.textBytes ||
        header.noticeBytes > header.textBytes) {
        return false;
    }
    const auto* names = RecordsAt<CandidateRecord>(bytes, sizeof header);
    const auto* kanji = RecordsAt<KanjiRecord>(bytes, sizeof header + nameBytes);
    const std::string_view text = bytes.substr(sizeof header + nameBytes + kanjiBytes);
    // The searches by reading rely on the generator's order (NameOrderLess), whose first key is
    // the folded reading; the rest of it only breaks ties.
    if (!ValidRecords(
            names, header.candidates, text, ValidCandidate,
            [](const CandidateRecord& r) { return std::pair(r.folded, r.foldedBytes); }) ||
        !ValidRecords(kanji, header.kanji, text, ValidKanji,
                      [](const KanjiRecord& r) { return std::pair(r.reading, r.readingBytes); })) {
        return false;
    }
    set.notice = text.substr(0, header.noticeBytes);
    set.names = CandidateNames(names, header.candidates, text);
    set.kanji = KanjiReadings(kanji, header.kanji, text);
    return true;
}

// The set over bytes, which storage keeps.
CandidateLoad SetOver(std::shared_ptr<const void> storage, std::string_view bytes) {
    auto set = std::make_shared<CandidateSet>();
    set->storage = std::move(storage);
    if (!ReadSet(bytes, *set)) return Status::Fail(BadFileMessage());
    return std::shared_ptr<const CandidateSet>(std::move(set));
}

}  // namespace

bool NameOrderLess(const Candidate& a, const Candidate& b) {
    return std::tie(a.foldedReading, a.name, a.reading) <
           std::tie(b.foldedReading, b.name, b.reading);
}

CandidateLoad ParseCandidateFile(std::string bytes) {
    auto storage = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view view = *storage;
    return SetOver(std::move(storage), view);
}

CandidateLoad LoadCandidates(const std::string& dataDir) {
    const std::string path = dataDir + std::string(kCandidateFileName);
    Expected<MappedFile> file = MapWholeFile(path, "名前の候補のファイル", kMaxFileBytes);
    if (!file.ok()) return std::move(file).status();
    auto storage = std::make_shared<const MappedFile>(std::move(*file));
    const std::string_view bytes = storage->bytes();
    CandidateLoad set = SetOver(std::move(storage), bytes);
    if (set.ok() && (*set)->names.empty()) {
        return Status::Fail(
            "名前の候補のファイルに候補が1件もありません。ファイルが壊れています。"
            "\nファイル: " +
            path);
    }
    return set;
}

}  // namespace kirobu
