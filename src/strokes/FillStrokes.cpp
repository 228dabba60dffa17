#include "strokes/FillStrokes.h"

namespace kirobu {

std::array<std::optional<StrokeCount>, 3> FillStrokeCounts(std::string_view nameText,
                                                           const KanjiDictionary* beyondTable) {
    std::array<std::optional<StrokeCount>, 3> boxes;
    const std::vector<StrokeCount> counts = LookupStrokes(nameText, beyondTable);
    boxes[0] = counts.empty() ? StrokeCount{} : counts[0];
    for (std::size_t i = 1; i < boxes.size() && i < counts.size(); ++i) boxes[i] = counts[i];
    return boxes;
}

StrokeBoxTexts FillStrokes(std::string_view nameText, const StrokeBoxTexts& current,
                           const KanjiDictionary* beyondTable) {
    StrokeBoxTexts texts = current;
    const auto counts = FillStrokeCounts(nameText, beyondTable);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (counts[i]) texts[i] = std::to_string(counts[i]->strokes);
    }
    return texts;
}

}  // namespace kirobu
