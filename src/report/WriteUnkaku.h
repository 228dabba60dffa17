// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "divination/KakuLevel.h"

namespace kirobu {

// The section 《各運格による詳細な判定》: the heading and the readings of 総格, 外格 and 地格.
// The readings come from the reading files in dataDir (a directory path ending in "/").
void WriteUnkaku1(const KakuTable& table, const std::string& dataDir, std::string& reportText);

// The readings of 人格, 天格, 家庭運, 交際運, 内運Ｂ and 内運Ａ, continuing that section.
void WriteUnkaku2(const KakuTable& table, const std::string& dataDir, std::string& reportText);

}  // namespace kirobu
