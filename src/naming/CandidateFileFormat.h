// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace kirobu {

// The candidate file beside the program, written by tools/kirobu-make-candidates and read in one
// pass: a header, the candidate records, the kanji records, then the text that both point into
// (the licence notice first). Numbers are in the machine's byte order, as the build writes them
// for the machine it builds on; the magic tells a file of another layout apart.
inline constexpr std::string_view kCandidateFileName = "Candidates.bin";
inline constexpr std::string_view kCandidateFileMagic = "KRBCAND3";

struct CandidateFileHeader {
    char magic[8];
    std::uint32_t candidates;   // records of dictionary names
    std::uint32_t kanji;        // records of kanji readings for composed names
    std::uint32_t textBytes;    // the text after the records
    std::uint32_t noticeBytes;  // the licence notice at the start of the text
};

// One dictionary name. Offsets are into the text; counts by school ([0] 新字体, [1] 旧字体), 0
// for an absent character.
struct CandidateRecord {
    std::uint32_t name, reading, folded;
    std::uint8_t nameBytes, readingBytes, foldedBytes;
    std::uint8_t sexes, flags;
    std::uint8_t strokes[2][3];
    std::uint8_t reserved;
};

// One reading of one kanji that a composed name may use, sorted by reading, then character.
struct KanjiRecord {
    std::uint32_t reading, character;
    std::uint8_t readingBytes, characterBytes;
    std::uint8_t strokes[2];  // by school, as in CandidateRecord
};

static_assert(sizeof(CandidateFileHeader) == 24 && sizeof(CandidateRecord) == 24 &&
              sizeof(KanjiRecord) == 12);

}  // namespace kirobu
