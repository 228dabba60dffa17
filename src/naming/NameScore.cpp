#include "naming/NameScore.h"

#include <array>

#include "divination/CalcKaku.h"
#include "divination/LuckClass.h"

namespace kirobu {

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
    judgement.hontai = CalcKaku(values)[0];
    const KakuLevel& level = judgement.hontai;
    judgement.inyo = HontaiInyo(InyoCode(level));
    judgement.score = InyoPoints(judgement.inyo);
    const std::array<std::int16_t, 9> grids{level.Tenkaku, level.Jinkaku, level.Chikaku,
                                            level.Soukaku, level.Gaikaku, level.Shakaiun,
                                            level.Kateiun, level.NaiunA,  level.NaiunB};
    for (std::int16_t grid : grids) {
        judgement.score += LuckPoints(grid);
        if (KyoNumber(grid)) ++judgement.kyoGrids;
    }
    for (std::int16_t grid : {level.Jinkaku, level.Chikaku, level.Gaikaku, level.Soukaku}) {
        if (KyoNumber(grid)) judgement.kyoInMain = true;
    }
    return judgement;
}

}  // namespace kirobu
