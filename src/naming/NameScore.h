#pragma once

#include <cstdint>

#include "divination/CheckInput.h"
#include "divination/Inyo.h"
#include "divination/KakuLevel.h"

namespace kirobu {

// What the ranking needs of one name's divination: level 0 (本体) of the grid table and its
// yin-yang verdict, with the score and counts drawn from them.
struct NameJudgement {
    KakuLevel hontai;
    InyoVerdict inyo = InyoVerdict::None;
    int score = 0;
    int kyoGrids = 0;        // grids of the nine at level 0 whose class is 半凶 or 大凶
    bool kyoInMain = false;  // 半凶 or 大凶 in 人格, 地格, 外格 or 総格
};

// The points of a grid's luck class: 大吉 +3, 中吉 +2, 半吉 +1, 半凶 -2, 大凶 -4, none 0.
int LuckPoints(std::int16_t gridValue);
// The points of level 0's yin-yang verdict: 吉配列 +2, 半凶半吉配列 -1, 凶配列 -3, none 0.
int InyoPoints(InyoVerdict verdict);

// Divines validated values with the engine (CalcKaku, LuckClass, the 本体 yin-yang lists) and
// scores level 0: the nine grids' points plus the yin-yang points.
NameJudgement JudgeName(const InputValues& values);

}  // namespace kirobu
