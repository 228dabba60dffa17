// SPDX-License-Identifier: GPL-3.0-or-later
#include "divination/CalcKaku.h"

#include <array>
#include <numeric>

#include "divination/ReduceNumber.h"

namespace kirobu {
namespace {

constexpr std::array<Slot, 3> kTenkakuSlots = {kS1, kS2, kS3};
constexpr std::array<Slot, 2> kJinkakuSlots = {kS3, kM1};
constexpr std::array<Slot, 3> kChikakuSlots = {kM1, kM2, kM3};
constexpr std::array<Slot, 6> kSoukakuSlots = {kS1, kS2, kS3, kM1, kM2, kM3};
constexpr std::array<Slot, 4> kGaikakuSlots = {kS1, kS2, kM2, kM3};
constexpr std::array<Slot, 5> kShakaiunSlots = {kS1, kS2, kS3, kM1, kM2};
constexpr std::array<Slot, 5> kKateiunSlots = {kS2, kS3, kM1, kM2, kM3};
constexpr std::array<Slot, 2> kNaiunASlots = {kS1, kM1};
constexpr std::array<Slot, 4> kNaiunBSlots = {kS2, kS3, kM2, kM3};

constexpr std::array<std::size_t, 1> kOneCharacter = {2};
constexpr std::array<std::size_t, 2> kTwoCharacters = {0, 2};
constexpr std::array<std::size_t, 3> kThreeCharacters = {0, 1, 2};

// Grid arithmetic is 16-bit; every value stays within 0..144.
std::int16_t Sum(const StrokeCounts& positions, Grid grid) {
    const std::span<const Slot> slots = GridSlots(grid);
    return static_cast<std::int16_t>(std::accumulate(
        slots.begin(), slots.end(), 0, [&](int sum, Slot slot) { return sum + positions[slot]; }));
}

KakuLevel LevelOf(const StrokeCounts& p) {
    KakuLevel level{p[kS1], p[kS2], p[kS3], p[kM1], p[kM2], p[kM3]};
    level.Tenkaku = Sum(p, Grid::Tenkaku);
    level.Jinkaku = Sum(p, Grid::Jinkaku);
    level.Chikaku = Sum(p, Grid::Chikaku);
    level.Soukaku = Sum(p, Grid::Soukaku);
    level.Gaikaku = Sum(p, Grid::Gaikaku);
    level.Shakaiun = Sum(p, Grid::Shakaiun);
    level.Kateiun = Sum(p, Grid::Kateiun);
    level.NaiunA = Sum(p, Grid::NaiunA);
    level.NaiunB = Sum(p, Grid::NaiunB);
    return level;
}

// Places one name part's typed counts in its three slots; a one-character part is completed by
// the added value (1 adult, 0 minor) in its first slot.
void NormalisePart(const InputValues& values, Slot first, StrokeCounts& positions) {
    const int count = PartCount(values.strokes, first);
    const std::span<const std::size_t> offsets = CharacterOffsets(count);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        positions[first + offsets[i]] = values.strokes[first + i];
    }
    if (count == 1) positions[first] = values.AgeCode == 1 ? 1 : 0;
}

KakuLevel BaseLevel(const InputValues& values) {
    StrokeCounts positions{};
    NormalisePart(values, kS1, positions);
    NormalisePart(values, kM1, positions);
    KakuLevel level = LevelOf(positions);
    // The stored total leaves out the 1s added to an adult's one-character parts; the grids
    // above were taken from the total that still includes them.
    for (const Slot first : {kS1, kM1}) {
        if (PartCount(values.strokes, first) == 1 && values.AgeCode == 1) --level.Soukaku;
    }
    return level;
}

// A class level reduces four grids of the level before into the positions S1, S3, M1 and M3.
KakuLevel ClassLevel(const KakuLevel& previous) {
    StrokeCounts positions{};
    positions[kS1] = ReduceNumber(previous.Tenkaku);
    positions[kS3] = ReduceNumber(previous.Jinkaku);
    positions[kM1] = ReduceNumber(previous.Chikaku);
    positions[kM3] = ReduceNumber(previous.Soukaku);
    return LevelOf(positions);
}

}  // namespace

std::span<const Slot> GridSlots(Grid grid) {
    switch (grid) {
        case Grid::Tenkaku:
            return kTenkakuSlots;
        case Grid::Jinkaku:
            return kJinkakuSlots;
        case Grid::Chikaku:
            return kChikakuSlots;
        case Grid::Soukaku:
            return kSoukakuSlots;
        case Grid::Gaikaku:
            return kGaikakuSlots;
        case Grid::Shakaiun:
            return kShakaiunSlots;
        case Grid::Kateiun:
            return kKateiunSlots;
        case Grid::NaiunA:
            return kNaiunASlots;
        case Grid::NaiunB:
            return kNaiunBSlots;
    }
    return {};
}

std::span<const std::size_t> CharacterOffsets(int count) {
    if (count == 1) return kOneCharacter;
    if (count == 2) return kTwoCharacters;
    return kThreeCharacters;
}

KakuTable CalcKaku(const InputValues& values) {
    KakuTable table;
    table[0] = BaseLevel(values);
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = ClassLevel(table[i - 1]);
    return table;
}

}  // namespace kirobu
