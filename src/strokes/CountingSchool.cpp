// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/CountingSchool.h"

namespace kirobu {

// Turns a counting school into its display name or its token, and a token back into a school.
// Parsing compares with CountingSchoolToken's own output, so both directions agree; the match is
// exact, so "Kyu" gives nullopt.
std::string_view CountingSchoolName(CountingSchool school) {
    return school == CountingSchool::Kyu ? "旧字体（康熙字典・部首は元の字）"
                                         : "新字体（表のとおり）";
}

std::string_view CountingSchoolToken(CountingSchool school) {
    return school == CountingSchool::Kyu ? "kyu" : "shin";
}

std::optional<CountingSchool> ParseCountingSchool(std::string_view token) {
    for (CountingSchool school : {CountingSchool::Shin, CountingSchool::Kyu}) {
        if (token == CountingSchoolToken(school)) return school;
    }
    return std::nullopt;
}

}  // namespace kirobu
