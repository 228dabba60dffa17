// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace kirobu {

// The texts of the character types 1..6 that NaiyouType (divination/NaiyouType.h) selects.

// The type's headline, "　☆　あなたは、… 型　です　☆".
std::string_view NaiyouHeadline(int type);

// The four reading headings in report order: 性格, 仕事, 家庭, 健康.
inline constexpr int kNaiyouTopicCount = 4;
std::string_view NaiyouHeading(int topic);

// The type's reading for a topic 0..3: one line of prose opening with an ideographic space.
std::string_view NaiyouParagraph(int type, int topic);

}  // namespace kirobu
