// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "strokes/CountingSchool.h"

namespace kirobu {

// The sexes a given name is used for, as bits: ENAMDICT's (m) male, (f) female; (g) a given name
// whose sex the dictionary does not tell.
enum SexBits : std::uint8_t {
    MaleBit = 1,
    FemaleBit = 2,
    BothBits = MaleBit | FemaleBit,
    UnknownSexBit = 4,
};

// What else is known of a candidate.
enum CandidateFlags : std::uint8_t {
    RegistrableFlag = 1,  // every character may be used in a child's name
    ComposedFlag = 2,     // built from its characters' readings, not found in the dictionary
    // Built, and also in the dictionary as a name whose sex it does not tell: shown only while
    // such names are not (the dictionary's row stands for it then).
    UnknownInDictionaryFlag = 4,
};

// The sex chosen in the windows' combo boxes (list index 0 男, 1 女).
enum class Sex { Male, Female };

constexpr std::uint8_t BitOf(Sex sex) {
    return sex == Sex::Male ? MaleBit : FemaleBit;
}

// One given-name candidate: its spelling (表記), its reading, who it is for, and the stroke
// counts of its one to three characters (0 for an absent third or second character) under each
// counting school. The texts point into the candidate file or into the composed names' storage.
struct Candidate {
    std::string_view name;
    std::string_view reading;
    std::string_view foldedReading;            // the reading with katakana folded to hiragana
    std::array<std::int16_t, 3> strokes{};     // 新字体
    std::array<std::int16_t, 3> kyuStrokes{};  // 旧字体; all 0 when a count exceeds the limit
    std::uint8_t sexes = 0;
    std::uint8_t flags = 0;
    bool operator==(const Candidate&) const = default;
};

// The counts under a school.
constexpr const std::array<std::int16_t, 3>& StrokesOf(const Candidate& candidate,
                                                       CountingSchool school) {
    return school == CountingSchool::Kyu ? candidate.kyuStrokes : candidate.strokes;
}

// The number of characters of the name: each has a count of at least 1, an absent one 0.
constexpr int NameLength(const Candidate& candidate) {
    return (candidate.strokes[0] > 0) + (candidate.strokes[1] > 0) + (candidate.strokes[2] > 0);
}

constexpr bool IsRegistrable(const Candidate& candidate) {
    return (candidate.flags & RegistrableFlag) != 0;
}

constexpr bool IsComposed(const Candidate& candidate) {
    return (candidate.flags & ComposedFlag) != 0;
}

}  // namespace kirobu
