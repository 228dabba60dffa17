// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "Enamdict.h"
#include "NameKanji.h"
#include "strokes/KanjiDictionary.h"

namespace kirobu {

// A candidate as the generator holds it, owning its texts; fields as in Candidate.
struct CandidateEntry {
    std::string name;
    std::string reading;
    std::string foldedReading;
    std::array<std::int16_t, 3> strokes{};
    std::array<std::int16_t, 3> kyuStrokes{};
    std::uint8_t sexes = 0;
    std::uint8_t flags = 0;
    bool operator==(const CandidateEntry&) const = default;
};

// One reading of a kanji for composed names, owning its texts; fields as in KanjiReading.
struct KanjiEntry {
    std::string reading;
    std::string character;
    std::array<std::int16_t, 2> strokes{};
    bool operator==(const KanjiEntry&) const = default;
};

// The candidates of a run of ENAMDICT entries: given names (tags f, m, g, not in a full-name
// sense) of one to three characters whose reading fits the spelling, each storable in CP932 and
// counted 1..24 by the layered stroke lookup with beyondTable. Entries with the same spelling and
// reading become one candidate for the sexes of them all; a name of registrable characters
// alone gets RegistrableFlag. Sorted as NameOrderLess sorts.
std::vector<CandidateEntry> SelectCandidates(const std::vector<EnamdictEntry>& entries,
                                             const KanjiDictionary* beyondTable,
                                             const std::unordered_set<char32_t>& registrable);

// Every reading of every kanji storable in CP932 and counted 1..24, once, sorted by reading
// and then character.
std::vector<KanjiEntry> SelectKanjiReadings(const std::vector<NameKanji>& kanji,
                                            const KanjiDictionary* beyondTable);

// The candidate file's bytes (see naming/CandidateFileFormat.h); entries in the order given.
std::string FormatCandidateFile(const std::vector<CandidateEntry>& candidates,
                                const std::vector<KanjiEntry>& kanji);

}  // namespace kirobu
