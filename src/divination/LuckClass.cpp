// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/LuckClass.h"

#include <array>

namespace kirobu {
namespace {

// Short names keep kScale at ten values a row, so a value can be found by eye.
constexpr Luck kD = Luck::Daikichi;
constexpr Luck kC = Luck::Chuukichi;
constexpr Luck kH = Luck::Hankichi;
constexpr Luck kK = Luck::Hankyou;
constexpr Luck kX = Luck::Daikyou;

// The verdict of each value 1..55, index value - 1.
constexpr std::array<Luck, 55> kScale = {
    kC, kX, kC, kK, kC, kC, kH, kC, kK, kK,  // 1..10
    kC, kK, kC, kX, kC, kD, kH, kC, kX, kX,  // 11..20
    kC, kK, kD, kC, kC, kK, kH, kX, kC, kH,  // 21..30
    kC, kD, kC, kH, kH, kH, kC, kH, kC, kH,  // 31..40
    kC, kH, kH, kH, kC, kK, kC, kC, kH, kK,  // 41..50
    kC, kC, kH, kK, kK,                      // 51..55
};

}  // namespace

Luck LuckClass(std::int16_t value) {
    // The range is checked before the subtraction, as 0 would otherwise turn into a huge index. 13
    // reads index 12, Chuukichi, while 56 gives None.
    if (value < 1 || value > static_cast<int>(kScale.size())) return Luck::None;
    return kScale[static_cast<std::size_t>(value - 1)];
}

std::string_view LuckVerdict(Luck luck) {
    switch (luck) {
        case Luck::Daikichi:
            return "(大吉)";
        case Luck::Chuukichi:
            return "(中吉)";
        case Luck::Hankichi:
            return "(半吉)";
        case Luck::Hankyou:
            return "(半凶)";
        case Luck::Daikyou:
            return "(大凶)";
        case Luck::None:
            break;
    }
    return {};
}

// A value outside the scale has class None and so isn't unlucky: 0 gives false.
bool KyoNumber(std::int16_t value) {
    const Luck luck = LuckClass(value);
    return luck == Luck::Hankyou || luck == Luck::Daikyou;
}

std::string GridText(std::int16_t value) {
    return std::to_string(value) + std::string(LuckVerdict(LuckClass(value)));
}

std::string KakuLabel(std::int16_t value) {
    // The padding lines up the verdicts for 0 to 99: four spaces and one digit take as much room
    // as three spaces and two digits. From 100 on the verdict moves right by one.
    return std::string(value < 10 ? 4 : 3, ' ') + GridText(value);
}

}  // namespace kirobu
