#pragma once

#include <cstdint>
#include <string_view>

#include "divination/KakuLevel.h"

namespace kirobu {

// The character type 1..6 of a level-0 table row, from the parities of the units-digit
// differences where the family name meets the given name.
int NaiyouType(const KakuLevel& hontai);

// The type's headline, "　☆　あなたは、… 型　です　☆".
std::string_view NaiyouHeadline(int type);

// The four reading headings in report order: 性格, 仕事, 家庭, 健康.
inline constexpr int kNaiyouTopicCount = 4;
std::string_view NaiyouHeading(int topic);

// The type's reading for a topic 0..3: one line of prose opening with an ideographic space.
std::string_view NaiyouParagraph(int type, int topic);

}  // namespace kirobu
