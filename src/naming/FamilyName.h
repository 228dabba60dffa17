// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "divination/CheckInput.h"

namespace kirobu {

// The family name part of the main window's fields: the name, its three stroke boxes' texts and
// the age class's list index (-1 for none).
struct FamilyFields {
    std::string sei;
    std::array<std::string, 3> strokes;
    int ageIndex = -1;
};

// Validates the family name, its strokes and the age class by CheckInput's own rules, with a
// valid given name standing in for the one still to be chosen. On success the values hold Sei,
// S1..S3 and AgeCode; Mei and M1..M3 are for the caller to fill.
CheckResult CheckFamilyName(const FamilyFields& family);

// CheckFamilyName, and then each of the three counts must belong to a character of the name
// (blanks at either end not counted) and each character have its count: a count left behind by
// a deleted character is refused instead of ranking a longer family name.
CheckResult CheckFamilyNameCounts(const FamilyFields& family);

}  // namespace kirobu
