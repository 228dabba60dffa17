// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "divination/CheckInput.h"
#include "divination/Inyo.h"
#include "divination/KakuLevel.h"

namespace kirobu {

// What the ranking needs of one name's divination: the four levels of the grid table, the
// yin-yang verdicts of 本体 and Ａクラス, and the points and counts drawn from them.
struct NameJudgement {
    KakuTable levels;
    std::array<InyoVerdict, 2> inyo{InyoVerdict::None, InyoVerdict::None};  // 本体, Ａクラス
    std::array<int, 4> points{};  // each level's grids' points plus its yin-yang points
    int score = 0;                // 2 × points of 本体 + points of Ａ, Ｂ and Ｃクラス
    int kyoGrids = 0;             // grids of the nine at level 0 whose class is 半凶 or 大凶
    int kyoGridsAll = 0;          // the same over all four levels
    bool kyoInMain = false;       // 半凶 or 大凶 in level 0's 人格, 地格, 外格 or 総格

    const KakuLevel& Hontai() const { return levels[0]; }
};

// The nine grids of a level in the report's order: 外格, 天格, 人格, 地格, 総格, 社会運, 家庭運,
// 内運Ａ, 内運Ｂ.
std::array<std::int16_t, 9> GridsOf(const KakuLevel& level);

// The points of a grid's luck class: 大吉 +3, 中吉 +2, 半吉 +1, 半凶 -2, 大凶 -4, none 0.
int LuckPoints(std::int16_t gridValue);
// The points of a yin-yang verdict: 吉配列 +2, 半凶半吉配列 -1, 凶配列 -3, none 0.
int InyoPoints(InyoVerdict verdict);

// Divines validated values with the engine (CalcKaku, LuckClass, the yin-yang lists of 本体 and
// Ａクラス) and scores every level.
NameJudgement JudgeName(const InputValues& values);

}  // namespace kirobu
