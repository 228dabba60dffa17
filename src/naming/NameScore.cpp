// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/NameScore.h"

#include "divination/CalcKaku.h"
#include "divination/LuckClass.h"

namespace kirobu {

std::array<std::int16_t, 9> GridsOf(const KakuLevel& level) {
    return {level.Gaikaku,  level.Tenkaku, level.Jinkaku, level.Chikaku, level.Soukaku,
            level.Shakaiun, level.Kateiun, level.NaiunA,  level.NaiunB};
}

// Bad classes weigh more than good ones: one 大吉 and one 大凶 together give 3 - 4 = -1.
int LuckPoints(std::int16_t gridValue) {
    switch (LuckClass(gridValue)) {
        case Luck::Daikichi:
            return 3;
        case Luck::Chuukichi:
            return 2;
        case Luck::Hankichi:
            return 1;
        case Luck::Hankyou:
            return -2;
        case Luck::Daikyou:
            return -4;
        case Luck::None:
            break;
    }
    return 0;
}

int InyoPoints(InyoVerdict verdict) {
    switch (verdict) {
        case InyoVerdict::Kichi:
            return 2;
        case InyoVerdict::HankyouHankichi:
            return -1;
        case InyoVerdict::Kyou:
            return -3;
        case InyoVerdict::None:
            break;
    }
    return 0;
}

NameJudgement JudgeName(const InputValues& values) {
    NameJudgement judgement;
    judgement.levels = CalcKaku(values);
    judgement.inyo = {HontaiInyo(InyoCode(judgement.levels[0])),
                      AClassInyo(InyoCode(judgement.levels[1]))};
    for (std::size_t level = 0; level < judgement.levels.size(); ++level) {
        // Only the first two levels have a yin-yang verdict; the others start from 0. With nine
        // grids, a level's points therefore lie between -39 and 29 at the first two levels and
        // between -36 and 27 at the others.
        int points = level < judgement.inyo.size() ? InyoPoints(judgement.inyo[level]) : 0;
        for (std::int16_t grid : GridsOf(judgement.levels[level])) {
            points += LuckPoints(grid);
            if (!KyoNumber(grid)) continue;
            ++judgement.kyoGridsAll;
            // Level 0 is counted in both totals, so kyoGridsAll is at least kyoGrids.
            if (level == 0) ++judgement.kyoGrids;
        }
        judgement.points[level] = points;
        // Level points of 10, 4, -2 and 3 give a score of 20 + 4 - 2 + 3 = 25.
        judgement.score += level == 0 ? 2 * points : points;
    }
    const KakuLevel& hontai = judgement.levels[0];
    // Only these four grids set the mark. A bad 天格 or 家庭運 still raises kyoGrids but leaves
    // kyoInMain false, so a filter with avoidKyo does not drop the name for it.
    for (std::int16_t grid : {hontai.Jinkaku, hontai.Chikaku, hontai.Gaikaku, hontai.Soukaku}) {
        if (KyoNumber(grid)) judgement.kyoInMain = true;
    }
    return judgement;
}

}  // namespace kirobu
