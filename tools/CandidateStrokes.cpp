// SPDX-License-Identifier: GPL-3.0-or-later
#include "CandidateStrokes.h"

#include "person/PersonLimits.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {

// Looks up the whole name at once and copies the counts into three fixed slots; one count out of
// range refuses the name. Counts of 5 and 12 give {5, 12, 0}.
std::optional<std::array<std::int16_t, 3>> CandidateStrokes(std::string_view name,
                                                            const KanjiDictionary* beyondTable,
                                                            CountingSchool school) {
    const std::vector<StrokeCount> counts = LookupStrokes(name, beyondTable, school);
    // Must come before the loop, which indexes the three-slot array by character.
    if (counts.empty() || counts.size() > kMaxPartCharacters) return std::nullopt;
    std::array<std::int16_t, 3> strokes{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i].strokes < kMinStrokes || counts[i].strokes > kMaxStrokes) return std::nullopt;
        strokes[i] = counts[i].strokes;
    }
    return strokes;
}

}  // namespace kirobu
