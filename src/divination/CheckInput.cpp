#include "divination/CheckInput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "person/ListItems.h"
#include "person/PersonLimits.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsNameBlank(std::string_view character) {
    return character == " " || character == kIdeographicSpace;
}

// Removes ASCII and ideographic spaces at both ends.
std::string TrimName(std::string_view text) {
    const auto characters = SplitCharacters(text);
    std::size_t first = 0;
    std::size_t last = characters.size();
    while (first < last && IsNameBlank(characters[first])) ++first;
    while (last > first && IsNameBlank(characters[last - 1])) --last;
    std::string trimmed;
    for (std::size_t i = first; i < last; ++i) trimmed += characters[i];
    return trimmed;
}

bool IsValidNameLength(const std::string& name) {
    const std::size_t length = CharacterCount(name);
    return length >= 1 && length <= kMaxPartCharacters;
}

// The first character of either part must be present; the others may be 0 (absent).
std::int16_t MinimumStrokes(std::size_t slot) {
    return slot == kS1 || slot == kM1 ? kMinStrokes : std::int16_t{0};
}

}  // namespace

CheckResult CheckInput(const InputFields& fields) {
    CheckResult result;
    InputValues& values = result.values;
    auto fail = [&result](InputError error) {
        result.error = error;
        return result;
    };

    values.Sei = TrimName(fields.sei);
    values.Mei = TrimName(fields.mei);
    if (!IsValidNameLength(values.Sei)) return fail(InputError::Name);
    if (!IsValidNameLength(values.Mei)) return fail(InputError::Name);

    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const auto read = ReadStrokeBox(fields.strokes[slot]);
        if (!read) return fail(InputError::Strokes);
        values.strokes[slot] = *read;
        if (*read > kMaxStrokes || *read < MinimumStrokes(slot)) return fail(InputError::Strokes);
    }
    for (const Slot first : {kS1, kM1}) {
        if (values.strokes[first + 1] == 0 && values.strokes[first + 2] != 0) {
            return fail(InputError::Strokes);
        }
    }

    if (fields.sexIndex < 0) return fail(InputError::Sex);
    if (fields.ageIndex < 0) return fail(InputError::Age);
    // Any selection past the first item counts as the second, 未成年.
    values.AgeCode = CodeOfIndex(std::min(fields.ageIndex, 1));
    return result;
}

std::string_view InputErrorMessage(InputError error) {
    switch (error) {
        case InputError::Name:
            return "姓名の入力が正しくありません";
        case InputError::Strokes:
            return "画数の入力が正しくありません";
        case InputError::Sex:
            return "性別の入力が正しくありません";
        case InputError::Age:
            return "年齢の入力が正しくありません";
        case InputError::None:
            break;
    }
    return {};
}

}  // namespace kirobu
