#include "divination/LuckClass.h"

#include <array>

namespace kirobu {
namespace {

constexpr Luck D = Luck::Daikichi;
constexpr Luck C = Luck::Chuukichi;
constexpr Luck H = Luck::Hankichi;
constexpr Luck K = Luck::Hankyou;
constexpr Luck X = Luck::Daikyou;

// The verdict of each value 1..55, index value - 1.
constexpr std::array<Luck, 55> Scale = {
    C, X, C, K, C, C, H, C, K, K,  // 1..10
    C, K, C, X, C, D, H, C, X, X,  // 11..20
    C, K, D, C, C, K, H, X, C, H,  // 21..30
    C, D, C, H, H, H, C, H, C, H,  // 31..40
    C, H, H, H, C, K, C, C, H, K,  // 41..50
    C, C, H, K, K,                 // 51..55
};

}  // namespace

Luck LuckClass(std::int16_t value) {
    if (value < 1 || value > static_cast<int>(Scale.size())) return Luck::None;
    return Scale[static_cast<std::size_t>(value - 1)];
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

bool KyoNumber(std::int16_t value) {
    const Luck luck = LuckClass(value);
    return luck == Luck::Hankyou || luck == Luck::Daikyou;
}

std::string KakuLabel(std::int16_t value) {
    std::string label(value < 10 ? 4 : 3, ' ');
    label += std::to_string(value);
    label += LuckVerdict(LuckClass(value));
    return label;
}

}  // namespace kirobu
