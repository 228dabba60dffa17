// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/FillStrokes.h"

namespace kirobu {

// Turns the stroke counts of a name's characters into the texts of three boxes. FillStrokeCounts
// decides which boxes get a value, and FillStrokes lays those values over the current texts, so a
// box with nullopt keeps what it showed.
std::array<std::optional<StrokeCount>, 3> FillStrokeCounts(std::string_view nameText,
                                                           const KanjiDictionary* beyondTable,
                                                           CountingSchool school) {
    std::array<std::optional<StrokeCount>, 3> boxes;
    const std::vector<StrokeCount> counts = LookupStrokes(nameText, beyondTable, school);
    boxes[0] = counts.empty() ? StrokeCount{} : counts[0];
    // A two-character name sets only box 2 here, and box 3 stays nullopt.
    for (std::size_t i = 1; i < boxes.size() && i < counts.size(); ++i) boxes[i] = counts[i];
    return boxes;
}

StrokeBoxTexts FillStrokes(std::string_view nameText, const StrokeBoxTexts& current,
                           const KanjiDictionary* beyondTable, CountingSchool school) {
    StrokeBoxTexts texts = current;
    const auto counts = FillStrokeCounts(nameText, beyondTable, school);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A character without a count still has an entry, so its box becomes "0".
        if (counts[i]) texts[i] = std::to_string(counts[i]->strokes);
    }
    return texts;
}

}  // namespace kirobu
