// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "strokes/KanjiDictionary.h"

namespace kirobu {

// The stroke counts of a given name of one to three characters from the layered stroke lookup
// (the table, then beyondTable's kanji, the kana and repeat-mark rules), or nullopt when the
// name is longer or shorter or a character has no count in kMinStrokes..kMaxStrokes. An absent
// second or third character counts 0. Under the Kyu school beyondTable needs its old-form counts.
std::optional<std::array<std::int16_t, 3>> CandidateStrokes(
    std::string_view name, const KanjiDictionary* beyondTable,
    CountingSchool school = CountingSchool::Shin);

}  // namespace kirobu
