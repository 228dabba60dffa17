// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "CandidateSelection.h"
#include "naming/Candidate.h"
#include "naming/KanaFold.h"

namespace kirobu::test {

// A candidate file's entry: the reading folded to hiragana as the generator folds it, and the
// old-form counts the same as the modern ones.
inline CandidateEntry MakeCandidate(const char* name, const char* reading,
                                    std::array<std::int16_t, 3> strokes,
                                    std::uint8_t sexes = BothBits,
                                    std::uint8_t flags = RegistrableFlag) {
    return {name, reading, FoldToHiragana(reading), strokes, strokes, sexes, flags};
}

// The entry with other counts under the old-form school.
inline CandidateEntry WithKyuStrokes(CandidateEntry entry, std::array<std::int16_t, 3> kyu) {
    entry.kyuStrokes = kyu;
    return entry;
}

}  // namespace kirobu::test
