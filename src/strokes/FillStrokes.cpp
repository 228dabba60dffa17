#include "strokes/FillStrokes.h"

#include "platform/Utf8.h"
#include "strokes/GetKakusu.h"

namespace kirobu {

StrokeBoxTexts FillStrokes(std::string_view nameText, const StrokeBoxTexts& current) {
    StrokeBoxTexts boxes = current;
    const auto characters = SplitCharacters(nameText);
    boxes[0] = std::to_string(GetKakusu(characters.empty() ? std::string_view() : characters[0]));
    for (std::size_t i = 1; i < boxes.size() && i < characters.size(); ++i) {
        boxes[i] = std::to_string(GetKakusu(characters[i]));
    }
    return boxes;
}

}  // namespace kirobu
