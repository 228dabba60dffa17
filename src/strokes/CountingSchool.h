// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kirobu {

// How the strokes of a name are counted. Shin counts the modern form as written (the program's
// table, then the kanji dictionary); Kyu counts each character in its old form with every
// reduced radical as the full character it stands for, and the numerals 一 to 十 by their value.
enum class CountingSchool : std::uint8_t { Shin, Kyu };

inline constexpr CountingSchool kDefaultCountingSchool = CountingSchool::Shin;

// The school's name as the user sees it in the settings and the help.
std::string_view CountingSchoolName(CountingSchool school);

// The school's word on the command line and in the settings file: "shin" or "kyu".
std::string_view CountingSchoolToken(CountingSchool school);
std::optional<CountingSchool> ParseCountingSchool(std::string_view token);

}  // namespace kirobu
