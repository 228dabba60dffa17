// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "divination/KakuLevel.h"

namespace kirobu {

// Appends the four judging sections to reportText in report order: WriteKakuTable, WriteInyo,
// WriteDoukaku, WriteNaiyou. The readings from files follow them in the whole report.
void WriteJudgingSections(const KakuTable& table, std::string& reportText);

}  // namespace kirobu
