// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "divination/KakuLevel.h"

namespace kirobu {

// The character type 1..6 of a level-0 table row, from the parities of the units-digit
// differences where the family name meets the given name.
int NaiyouType(const KakuLevel& hontai);

}  // namespace kirobu
