// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/FamilyName.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/Utf8.h"

namespace kirobu {

CheckResult CheckFamilyName(const FamilyFields& family) {
    InputFields fields;
    fields.sei = family.sei;
    std::copy(family.strokes.begin(), family.strokes.end(), fields.strokes.begin());
    // A one-character given name of one stroke and a chosen sex pass every rule on their own.
    fields.mei = "一";
    fields.strokes[kM1] = "1";
    fields.sexIndex = 0;
    fields.ageIndex = family.ageIndex;
    CheckResult result = CheckInput(fields);
    result.values.Mei.clear();
    result.values.strokes[kM1] = 0;
    return result;
}

CheckResult CheckFamilyNameCounts(const FamilyFields& family) {
    CheckResult result = CheckFamilyName(family);
    if (result.error != InputError::None) return result;
    const std::vector<std::string_view> characters = SplitCharacters(result.values.Sei);
    // The slot indexes both the counts and the characters, which relies on kS1 being 0.
    for (std::size_t slot = kS1; slot <= kS3; ++slot) {
        const bool present = slot < characters.size();
        // Character and count must both be there or both be missing. A two-character name with
        // counts 5, 3 and 4 fails at the third slot, and with 5, 0 and 0 at the second; only the
        // first mismatch is reported.
        if (present == (result.values.strokes[slot] != 0)) continue;
        const std::string place = std::to_string(slot + 1) + "文字目";
        result.error = InputError::Strokes;
        result.field = StrokeField(slot);
        result.reason =
            present ? "姓の" + place + "「" + std::string(characters[slot]) + "」の画数がありません"
                    : "姓に" + place + "がないのに、" + place + "の画数があります";
        return result;
    }
    return result;
}

}  // namespace kirobu
