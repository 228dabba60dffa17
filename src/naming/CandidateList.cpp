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

// The view of a text field, or false when it lies outside the text.
bool TextAt(std::string_view text, std::uint32_t offset, std::uint8_t bytes,
            std::string_view& out) {
    if (offset > text.size() || bytes > text.size() - offset) return false;
    out = text.substr(offset, bytes);
    return true;
}

// Counts of a name of one to three characters: 1..24 for each character, 0 after the last.
bool ValidCounts(const std::uint8_t (&counts)[3]) {
    return counts[0] >= kMinStrokes && counts[0] <= kMaxStrokes && counts[1] <= kMaxStrokes &&
           counts[2] <= kMaxStrokes && (counts[1] != 0 || counts[2] == 0);
}

bool NoCounts(const std::uint8_t (&counts)[3]) {
    return counts[0] == 0 && counts[1] == 0 && counts[2] == 0;
}

std::array<std::int16_t, 3> Counts(const std::uint8_t (&counts)[3]) {
    return {counts[0], counts[1], counts[2]};
}

bool ReadCandidate(const CandidateRecord& record, std::string_view text, Candidate& out) {
    if (!TextAt(text, record.name, record.nameBytes, out.name) ||
        !TextAt(text, record.reading, record.readingBytes, out.reading) ||
        !TextAt(text, record.folded, record.foldedBytes, out.foldedReading) || out.name.empty() ||
        out.reading.empty() || !ValidCounts(record.strokes[0]) ||
        (!ValidCounts(record.strokes[1]) && !NoCounts(record.strokes[1])) ||
        (record.sexes & ~(BothBits | UnknownSexBit)) != 0 || record.sexes == 0 ||
        (record.flags & ~RegistrableFlag) != 0) {
        return false;
    }
    out.strokes = Counts(record.strokes[0]);
    out.kyuStrokes = Counts(record.strokes[1]);
    // Both schools count the same characters, or the old form has none within the limit.
    if (out.kyuStrokes[0] != 0 && NameLength(out) != (out.kyuStrokes[0] > 0) +
                                                         (out.kyuStrokes[1] > 0) +
                                                         (out.kyuStrokes[2] > 0)) {
        return false;
    }
    out.sexes = record.sexes;
    out.flags = record.flags;
    return true;
}

bool ReadKanji(const KanjiRecord& record, std::string_view text, KanjiReading& out) {
    if (!TextAt(text, record.reading, record.readingBytes, out.reading) ||
        !TextAt(text, record.character, record.characterBytes, out.character) ||
        out.reading.empty() || out.character.empty()) {
        return false;
    }
    // The old form's count is 0 when it lies beyond the limit.
    for (std::size_t school = 0; school < 2; ++school) {
        if ((record.strokes[school] < kMinStrokes &&
             (school == 0 || record.strokes[school] != 0)) ||
            record.strokes[school] > kMaxStrokes) {
            return false;
        }
        out.strokes[school] = record.strokes[school];
    }
    return true;
}

template <typename Record>
Record RecordAt(std::string_view bytes, std::size_t offset) {
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

// Fills set from the bytes it holds; false for a malformed file.
bool ReadSet(CandidateSet& set) {
    const std::string_view bytes = *set.bytes;
    if (bytes.size() < sizeof(CandidateFileHeader)) return false;
    const auto header = RecordAt<CandidateFileHeader>(bytes, 0);
    if (std::string_view(header.magic, sizeof header.magic) != kCandidateFileMagic) return false;
    const std::size_t recordBytes = std::size_t{header.candidates} * sizeof(CandidateRecord) +
                                    std::size_t{header.kanji} * sizeof(KanjiRecord);
    if (bytes.size() != sizeof header + recordBytes + header.textBytes ||
        header.noticeBytes > header.textBytes) {
        return false;
    }
    const std::string_view text = bytes.substr(sizeof header + recordBytes);
    set.notice = text.substr(0, header.noticeBytes);
    std::size_t at = sizeof header;
    set.names.reserve(header.candidates);
    for (std::uint32_t i = 0; i < header.candidates; ++i, at += sizeof(CandidateRecord)) {
        Candidate& candidate = set.names.emplace_back();
        if (!ReadCandidate(RecordAt<CandidateRecord>(bytes, at), text, candidate)) return false;
        // The searches by reading rely on the generator's order (NameOrderLess), whose first
        // key is the folded reading; the rest of it only breaks ties. The generator writes each
        // text once, so a reading at the same place and of the same length as the one before is
        // the same.
        const std::string_view before = set.names[i > 0 ? i - 1 : 0].foldedReading;
        const bool sameText = candidate.foldedReading.data() == before.data() &&
                              candidate.foldedReading.size() == before.size();
        if (i > 0 && !sameText && candidate.foldedReading < before) {
            return false;
        }
    }
    set.kanji.reserve(header.kanji);
    for (std::uint32_t i = 0; i < header.kanji; ++i, at += sizeof(KanjiRecord)) {
        KanjiReading& kanji = set.kanji.emplace_back();
        if (!ReadKanji(RecordAt<KanjiRecord>(bytes, at), text, kanji)) return false;
        if (i > 0 && kanji.reading < set.kanji[i - 1].reading) return false;
    }
    return true;
}

}  // namespace

bool NameOrderLess(const Candidate& a, const Candidate& b) {
    return std::tie(a.foldedReading, a.name, a.reading) <
           std::tie(b.foldedReading, b.name, b.reading);
}

CandidateLoad ParseCandidateFile(std::string bytes) {
    auto set = std::make_shared<CandidateSet>();
    set->bytes = std::make_shared<const std::string>(std::move(bytes));
    if (!ReadSet(*set)) return Status::Fail(BadFileMessage());
    return std::shared_ptr<const CandidateSet>(std::move(set));
}

CandidateLoad LoadCandidates(const std::string& dataDir) {
    const std::string path = dataDir + std::string(kCandidateFileName);
    Expected<std::string> bytes = ReadWholeFile(path, "名前の候補のファイル", kMaxFileBytes);
    if (!bytes.ok()) return std::move(bytes).status();
    CandidateLoad set = ParseCandidateFile(std::move(*bytes));
    if (set.ok() && (*set)->names.empty()) {
        return Status::Fail(
            "名前の候補のファイルに候補が1件もありません。ファイルが壊れています。"
            "\nファイル: " +
            path);
    }
    return set;
}

}  // namespace kirobu
