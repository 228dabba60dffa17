#include "divination/CalcKaku.h"

#include "divination/ReduceNumber.h"
#include "person/StrokeSlots.h"

namespace kirobu {
namespace {

// Grid arithmetic is 16-bit; every value stays within 0..144.
std::int16_t Int16(int a) {
    return static_cast<std::int16_t>(a);
}

// One name part in the fixed three-slot layout: the last character always in the third slot, a
// one-character part completed by the added value (1 adult, 0 minor) in the first slot.
struct Part {
    std::int16_t first, second, third;
    int count;
};

Part NormalisePart(const StrokeCounts& counts, Slot slot, std::int16_t ageCode) {
    const std::int16_t first = counts[slot], second = counts[slot + 1], third = counts[slot + 2];
    const int count = PartCount(counts, slot);
    if (count == 1) {
        const std::int16_t added = ageCode == 1 ? 1 : 0;
        return {added, 0, first, count};
    }
    if (count == 2) return {first, 0, second, count};
    return {first, second, third, count};
}

KakuLevel BaseLevel(const InputValues& values) {
    const Part sei = NormalisePart(values.strokes, kS1, values.AgeCode);
    const Part mei = NormalisePart(values.strokes, kM1, values.AgeCode);
    KakuLevel level;
    level.S1 = sei.first;
    level.S2 = sei.second;
    level.S3 = sei.third;
    level.M1 = mei.first;
    level.M2 = mei.second;
    level.M3 = mei.third;
    level.Tenkaku = Int16(level.S1 + level.S2 + level.S3);
    level.Chikaku = Int16(level.M1 + level.M2 + level.M3);
    level.Soukaku = Int16(level.Tenkaku + level.Chikaku);
    level.Jinkaku = Int16(level.S3 + level.M1);
    level.Gaikaku = Int16(level.Soukaku - level.Jinkaku);
    level.NaiunA = Int16(level.S1 + level.M1);
    level.NaiunB = Int16(level.Soukaku - level.NaiunA);
    level.Shakaiun = Int16(level.Soukaku - level.M3);
    level.Kateiun = Int16(level.Soukaku - level.S1);
    // The stored total leaves out the 1s added to an adult's one-character parts; the grids
    // above were taken from the total that still includes them.
    if (sei.count == 1 && values.AgeCode == 1) level.Soukaku = Int16(level.Soukaku - 1);
    if (mei.count == 1 && values.AgeCode == 1) level.Soukaku = Int16(level.Soukaku - 1);
    return level;
}

KakuLevel ClassLevel(const KakuLevel& previous) {
    KakuLevel level;
    level.S1 = ReduceNumber(previous.Tenkaku);
    level.S3 = ReduceNumber(previous.Jinkaku);
    level.M1 = ReduceNumber(previous.Chikaku);
    level.M3 = ReduceNumber(previous.Soukaku);
    level.Tenkaku = Int16(level.S1 + level.S3);
    level.Chikaku = Int16(level.M1 + level.M3);
    level.Soukaku = Int16(level.S1 + level.S3 + level.M1 + level.M3);
    level.Jinkaku = Int16(level.S3 + level.M1);
    level.Gaikaku = Int16(level.S1 + level.M3);
    level.NaiunA = Int16(level.S1 + level.M1);
    level.NaiunB = Int16(level.S3 + level.M3);
    level.Shakaiun = Int16(level.S1 + level.S3 + level.M1);
    level.Kateiun = Int16(level.S3 + level.M1 + level.M3);
    return level;
}

}  // namespace

KakuTable CalcKaku(const InputValues& values) {
    KakuTable table;
    table[0] = BaseLevel(values);
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = ClassLevel(table[i - 1]);
    return table;
}

}  // namespace kirobu
