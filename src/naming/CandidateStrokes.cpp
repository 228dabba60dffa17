/*
 * Counts the name's characters, has the three stroke boxes filled for it from empty texts, and
 * reads each box back as a number, giving up on the whole name at the first unusable count.
 */
#include "naming/CandidateStrokes.h"

#include "divination/CheckInput.h"
#include "platform/Utf8.h"
#include "strokes/FillStrokes.h"

namespace kirobu {

std::optional<std::array<std::int16_t, 3>> CandidateStrokes(std::string_view name) {
    const std::size_t length = CharacterCount(name);
    if (length < 1 || length > 3) return std::nullopt;
    const StrokeBoxTexts boxes = FillStrokes(name, {"", "", ""});
    std::array<std::int16_t, 3> strokes{};
    for (std::size_t i = 0; i < length; ++i) {
        const std::optional<std::int16_t> count = ReadStrokeBox(boxes[i]);
        if (!count || *count < 1 || *count > 24) return std::nullopt;
        strokes[i] = *count;
    }
    return strokes;
}

}  // namespace kirobu
