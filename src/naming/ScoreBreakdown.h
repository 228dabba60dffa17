// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "naming/NameScore.h"

namespace kirobu {

// 点数の内訳: one line per level with each grid's value, class and points and the level's
// yin-yang verdict and points, then the line that adds them up, e.g.
// "本体: 外格 12(半凶) -2、…、陰陽 吉配列 +2、計 3（2倍して 6）" … "点数: 6 + 9 + 2 + 4 = 21".
std::vector<std::string> ScoreBreakdown(const NameJudgement& judgement);

}  // namespace kirobu
