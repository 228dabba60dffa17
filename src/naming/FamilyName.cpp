// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/FamilyName.h"

#include <algorithm>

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

}  // namespace kirobu
