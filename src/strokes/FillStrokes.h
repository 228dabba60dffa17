// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "strokes/StrokeLookup.h"

namespace kirobu {

using StrokeBoxTexts = std::array<std::string, 3>;

// The counts one fill writes into the three stroke boxes of a name part: box 1 always (0 for an
// empty name), boxes 2 and 3 only while the name has that many characters; nullopt for a box the
// fill leaves alone. Characters beyond the third are ignored. `beyondTable` and `school` as in
// LookupStrokes.
std::array<std::optional<StrokeCount>, 3> FillStrokeCounts(
    std::string_view nameText, const KanjiDictionary* beyondTable,
    CountingSchool school = CountingSchool::Shin);

// The auto-fill of one name part: from the name box's text and the three stroke boxes' current
// texts, the boxes' new texts (FillStrokeCounts written as decimal text).
StrokeBoxTexts FillStrokes(std::string_view nameText, const StrokeBoxTexts& current,
                           const KanjiDictionary* beyondTable,
                           CountingSchool school = CountingSchool::Shin);

}  // namespace kirobu
