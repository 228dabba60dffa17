// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/NaiyouType.h"

#include <array>
#include <cstdlib>

#include "divination/Inyo.h"

namespace kirobu {
namespace {

// The type selected by each code Inyo(d1) + 3 x Inyo(d2).
constexpr std::array<int, 9> kTypeOfCode = {1, 2, 2, 3, 4, 5, 3, 5, 6};

}  // namespace

int NaiyouType(const KakuLevel& hontai) {
    const int seiDigit = hontai.S3 % 10;
    const int frontDigit = (hontai.S1 + hontai.S2) % 10;
    const int meiDigit = hontai.M1 % 10;
    const auto d1 = static_cast<std::int16_t>(std::abs(seiDigit - meiDigit));
    const auto d2 = static_cast<std::int16_t>(std::abs(frontDigit - meiDigit));
    return kTypeOfCode[static_cast<std::size_t>(Inyo(d1) + 3 * Inyo(d2))];
}

}  // namespace kirobu
