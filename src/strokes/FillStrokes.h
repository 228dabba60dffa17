#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kirobu {

using StrokeBoxTexts = std::array<std::string, 3>;

// The auto-fill of one name part: from the name box's text and the three stroke boxes' current
// texts, the boxes' new texts. Box 1 always gets the count of character 1 (0 for an empty
// name); boxes 2 and 3 get theirs only while the name has that many characters, so the boxes of
// missing characters keep what they held. Characters beyond the third are ignored.
StrokeBoxTexts FillStrokes(std::string_view nameText, const StrokeBoxTexts& current);

}  // namespace kirobu
