// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/Inyo.h"

#include <algorithm>
#include <array>
#include <span>

namespace kirobu {
namespace {

// The codes are those of InyoCode. For example, 289 = 1 + 2*9 + 27 + 243 means S1, M1 and M3 odd,
// S3 even, S2 and M2 zero.
constexpr std::array<std::int16_t, 40> kHontaiKichi = {
    289, 290, 293, 295, 296, 307, 308, 310, 313, 317, 323, 370, 371, 376,
    377, 389, 392, 452, 455, 470, 523, 526, 532, 533, 536, 539, 550, 551,
    553, 554, 556, 613, 631, 637, 694, 700, 712, 713, 715, 716};
constexpr std::array<std::int16_t, 20> kHontaiHankyouHankichi = {280, 281, 283, 284, 292, 361, 362,
                                                                 364, 365, 367, 557, 559, 560, 565,
                                                                 566, 721, 722, 725, 727, 728};
constexpr std::array<std::int16_t, 16> kHontaiKyou = {316, 322, 373, 388, 391, 397, 478, 484,
                                                      524, 527, 605, 608, 686, 695, 701, 719};

// Each code in the three lists for level 1 also stands in the level 0 list of the same verdict, so
// the two levels never give a code opposing verdicts.
constexpr std::array<std::int16_t, 10> kAClassKichi = {289, 290, 307, 308, 317,
                                                       523, 532, 533, 550, 551};
constexpr std::array<std::int16_t, 4> kAClassHankyouHankichi = {280, 281, 559, 560};
constexpr std::array<std::int16_t, 2> kAClassKyou = {316, 524};

// A linear search, so the lists need not be sorted.
bool Contains(std::span<const std::int16_t> codes, std::int16_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The lists of one level share no code, so the order of the tests doesn't matter now. A code added
// to two of them would get the verdict of the first list tested.
InyoVerdict Lookup(std::span<const std::int16_t> kichi, std::span<const std::int16_t> han,
                   std::span<const std::int16_t> kyou, std::int16_t code) {
    if (Contains(kichi, code)) return InyoVerdict::Kichi;
    if (Contains(han, code)) return InyoVerdict::HankyouHankichi;
    if (Contains(kyou, code)) return InyoVerdict::Kyou;
    return InyoVerdict::None;
}

}  // namespace

std::int16_t Inyo(std::int16_t value) {
    // Zero must be caught first, because 0 % 2 is 0 and it would otherwise be classed as even.
    if (value == 0) return 0;
    // Comparing with 0 rather than 1 also classes negative odd values as odd, since -3 % 2 is -1.
    return value % 2 != 0 ? 1 : 2;
}

std::int16_t InyoCode(const KakuLevel& level) {
    // With each class at most 2, the sum is at most 2 * 364 = 728, which fits in 16 bits.
    const int code = Inyo(level.S1) + 3 * Inyo(level.S2) + 9 * Inyo(level.S3) +
                     27 * Inyo(level.M1) + 81 * Inyo(level.M2) + 243 * Inyo(level.M3);
    return static_cast<std::int16_t>(code);
}

std::string_view InyoVerdictName(InyoVerdict verdict) {
    switch (verdict) {
        case InyoVerdict::Kichi:
            return "吉配列";
        case InyoVerdict::HankyouHankichi:
            return "半凶半吉配列";
        case InyoVerdict::Kyou:
            return "凶配列";
        case InyoVerdict::None:
            break;
    }
    return {};
}

InyoVerdict HontaiInyo(std::int16_t code) {
    return Lookup(kHontaiKichi, kHontaiHankyouHankichi, kHontaiKyou, code);
}

// A code in no list gives None: 292 is HankyouHankichi in HontaiInyo but None here.
InyoVerdict AClassInyo(std::int16_t code) {
    return Lookup(kAClassKichi, kAClassHankyouHankichi, kAClassKyou, code);
}

}  // namespace kirobu
