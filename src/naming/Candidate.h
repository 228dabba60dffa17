#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kirobu {

// The sexes a given name is used for, as bits: ENAMDICT's (m) is male, (f) female, (g) both.
enum SexBits : std::uint8_t { MaleBit = 1, FemaleBit = 2, BothBits = MaleBit | FemaleBit };

// The sex chosen in the windows' combo boxes (list index 0 男, 1 女).
enum class Sex { Male, Female };

constexpr std::uint8_t BitOf(Sex sex) {
    return sex == Sex::Male ? MaleBit : FemaleBit;
}

// One given-name candidate: its spelling (表記), its reading, who it is for, and the stroke
// counts of its one to three characters (0 for an absent third or second character).
struct Candidate {
    std::string name;
    std::string reading;
    std::string foldedReading;  // the reading with katakana folded to hiragana
    std::array<std::int16_t, 3> strokes{};
    std::uint8_t sexes = 0;
    bool operator==(const Candidate&) const = default;
};

// The number of characters of the name: each has a count of at least 1, an absent one 0.
constexpr int NameLength(const Candidate& candidate) {
    return (candidate.strokes[0] > 0) + (candidate.strokes[1] > 0) + (candidate.strokes[2] > 0);
}

}  // namespace kirobu
