// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/CheckInput.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "person/ListItems.h"
#include "person/PersonLimits.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

// Turns the raw fields of the input form into checked values, or into the first error with its
// field and a reason. CheckInput goes through names, stroke boxes, gaps between strokes, sex and
// age in that order, and returns at the first failure, so later values are then unset. The small
// helpers supply the limits and word the reasons, while InputErrorMessage gives the general text
// for an error code.
constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsNameBlank(std::string_view character) {
    return character == " " || character == kIdeographicSpace;
}

// Removes ASCII and ideographic spaces at both ends.
std::string TrimName(std::string_view text) {
    // Works on whole characters because the ideographic space takes three bytes in UTF-8.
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

// Called only for a name that failed the length check. Too many characters that still fit the byte
// limit, such as half-width letters, get the character limit as the reason.
std::string NameLengthReason(std::string_view part, const std::string& name) {
    if (name.empty()) return std::string(part) + "がありません";
    if (EncodeCp932(name).bytes.size() > kNamePartBytes) {
        return std::string(part) + "は" + LimitText(kNamePartBytes) + "までです";
    }
    return std::string(part) + "は" + std::to_string(kMaxPartCharacters) + "文字までです";
}

// 「姓の1文字目」 for slot kS1 and so on.
std::string SlotName(std::size_t slot) {
    // Slot 4 lies in the second part and 4 % 3 + 1 is 2, giving 「名の2文字目」.
    return std::string(slot < kM1 ? "姓" : "名") + "の" + std::to_string(slot % 3 + 1) + "文字目";
}

std::string StrokeReason(std::size_t slot, std::string_view text,
                         std::optional<std::int16_t> read) {
    // The unreadable case must come first, as the tests below dereference read.
    if (!read) return SlotName(slot) + "の画数「" + std::string(text) + "」は数ではありません";
    if (*read == 0) return SlotName(slot) + "の画数がありません";
    return SlotName(slot) + "の画数は" + std::to_string(kMinStrokes) + "～" +
           std::to_string(kMaxStrokes) + "です";
}

}  // namespace

CheckResult CheckInput(const InputFields& fields) {
    CheckResult result;
    InputValues& values = result.values;
    // Returns a copy of result, including the values accepted so far.
    auto fail = [&result](InputError error, InputField field, std::string reason) {
        result.error = error;
        result.field = field;
        result.reason = std::move(reason);
        return result;
    };

    values.Sei = TrimName(fields.sei);
    values.Mei = TrimName(fields.mei);
    if (!IsValidNameLength(values.Sei)) {
        return fail(InputError::Name, InputField::Sei, NameLengthReason("姓", values.Sei));
    }
    if (!IsValidNameLength(values.Mei)) {
        return fail(InputError::Name, InputField::Mei, NameLengthReason("名", values.Mei));
    }

    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const auto read = ReadStrokeBox(fields.strokes[slot]);
        // A 0 passes here only for the second and third characters of a part.
        if (!read || *read > kMaxStrokes || *read < MinimumStrokes(slot)) {
            return fail(InputError::Strokes, StrokeField(slot),
                        StrokeReason(slot, fields.strokes[slot], read));
        }
        values.strokes[slot] = *read;
    }
    for (const Slot first : {kS1, kM1}) {
        // Characters must be filled without a gap: 5, 0, 7 is refused, while 5, 0, 0 and 5, 7, 0
        // pass. The first count is already known to be present.
        if (values.strokes[first + 1] == 0 && values.strokes[first + 2] != 0) {
            return fail(InputError::Strokes, StrokeField(first + 1),
                        SlotName(first + 1) + "の画数がないのに、" + SlotName(first + 2) +
                            "の画数があります");
        }
    }

    // A negative index means nothing is selected. The sex is only required here, not copied into
    // values.
    if (fields.sexIndex < 0) {
        return fail(InputError::Sex, InputField::Sex, "性別は「男」か「女」を指定してください");
    }
    if (fields.ageIndex < 0) {
        return fail(InputError::Age, InputField::Age,
                    "年齢は「成人」か「未成年」を指定してください");
    }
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
