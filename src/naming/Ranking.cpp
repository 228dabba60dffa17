// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/Ranking.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "naming/KanaFold.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr std::size_t StrokeKey(const std::array<std::int16_t, 3>& strokes) {
    return static_cast<std::size_t>(strokes[0]) * 625 + static_cast<std::size_t>(strokes[1]) * 25 +
           static_cast<std::size_t>(strokes[2]);
}

// Stroke triples of 0..24 each: their judgements' indexes fit 16 bits.
constexpr std::size_t kStrokeKeys = 25 * 25 * 25;
constexpr std::uint16_t kUnjudged = UINT16_MAX;
static_assert(kStrokeKeys < kUnjudged && sizeof(RankedName) == 8);

// Calls visit(index, candidate) for the dictionary's names, then the composed ones.
template <typename Visit>
void ForEachCandidate(const CandidateSet& set, const ComposedNames& built, Visit visit) {
    const CandidateNames& names = set.names;
    const std::vector<Candidate>& composed = built.Names();
    for (std::uint32_t i = 0; i < names.size(); ++i) visit(i, names[i]);
    for (std::uint32_t i = 0; i < composed.size(); ++i) {
        visit(static_cast<std::uint32_t>(names.size()) + i, composed[i]);
    }
}

std::size_t SourceOf(const Candidate& candidate) {
    return IsComposed(candidate) ? 1 : 0;
}

// The counting sort's buckets, in ranking order: (score descending, fewer 半凶/大凶 at level 0,
// fewer over all levels, dictionary before composed). A bucket holds every name of its key,
// whatever its judgement, so that the names within it keep their own order.
struct Buckets {
    std::vector<std::uint32_t> of;     // the bucket of [judgement * 2 + source]
    std::vector<std::uint32_t> start;  // where each bucket's next row goes
};

// counts: the names of [judgement * 2 + source].
Buckets BucketsOf(const std::vector<NameJudgement>& judgements,
                  const std::vector<std::uint32_t>& counts) {
    auto key = [](const NameJudgement& j) {
        return std::tuple(-j.score, j.kyoGrids, j.kyoGridsAll);
    };
    std::vector<std::tuple<int, int, int>> keys;
    keys.reserve(judgements.size());
    for (const NameJudgement& j : judgements) keys.push_back(key(j));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    Buckets buckets;
    buckets.of.resize(counts.size());
    buckets.start.assign(keys.size() * 2 + 1, 0);
    for (std::size_t j = 0; j < judgements.size(); ++j) {
        const auto place = static_cast<std::uint32_t>(
            std::lower_bound(keys.begin(), keys.end(), key(judgements[j])) - keys.begin());
        for (std::size_t source = 0; source < 2; ++source) {
            const std::uint32_t bucket = place * 2 + static_cast<std::uint32_t>(source);
            buckets.of[j * 2 + source] = bucket;
            buckets.start[bucket + 1] += counts[j * 2 + source];
        }
    }
    std::partial_sum(buckets.start.begin(), buckets.start.end(), buckets.start.begin());
    return buckets;
}

bool IsBlank(std::string_view character) {
    return character == " " || character == "\t" || character == "\u3000";
}

std::string_view TrimBlanks(std::string_view text) {
    auto characters = SplitCharacters(text);
    std::size_t first = 0, last = characters.size();
    while (first < last && IsBlank(characters[first])) ++first;
    while (last > first && IsBlank(characters[last - 1])) --last;
    if (first == last) return {};
    const char* begin = characters[first].data();
    const char* end = characters[last - 1].data() + characters[last - 1].size();
    return {begin, static_cast<std::size_t>(end - begin)};
}

// The dictionary's names whose folded reading the pattern matches: one run of the list, which
// is ordered by folded reading first.
std::pair<std::uint32_t, std::uint32_t> ReadingRange(const CandidateNames& candidates,
                                                     const ReadingPattern& pattern) {
    const std::size_t first = PartitionPoint(
        candidates, 0, [&](const Candidate& c) { return c.foldedReading < pattern.folded; });
    const std::size_t last = PartitionPoint(candidates, first, [&](const Candidate& c) {
        return pattern.prefix ? c.foldedReading.starts_with(pattern.folded)
                              : c.foldedReading == pattern.folded;
    });
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last)};
}

bool Matches(const ReadingPattern& pattern, std::string_view folded) {
    return pattern.prefix ? folded.starts_with(pattern.folded) : folded == pattern.folded;
}

bool ContainsAll(std::string_view name, const std::vector<std::string_view>& characters) {
    return std::all_of(characters.begin(), characters.end(),
                       [&](std::string_view c) { return name.find(c) != std::string::npos; });
}

// The tests of a filter that look at the candidate alone (reading, characters, length, sex,
// registrable), made ready once for a ranking's names.
class CandidateTests {
public:
    CandidateTests(const CandidateSet& set, const ComposedNames& composed,
                   const CandidateFilter& filter)
        : filter_(filter) {
        for (std::string_view character : SplitCharacters(filter.contains)) {
            if (!IsBlank(character)) wanted_.push_back(character);
        }
        sexBit_ = filter.sex ? BitOf(*filter.sex) : std::uint8_t{BothBits};
        unknownBit_ = filter.unknownSex ? UnknownSexBit : 0;
        std::tie(first_, last_) = ReadingRange(set.names, filter.reading);
        dictionarySize_ = static_cast<std::uint32_t>(set.names.size());
        composedMatch_ = Matches(filter.reading, composed.Reading());
        // The character test reads the names in list order, which is far quicker than in rank
        // order.
        if (wanted_.empty()) return;
        hasWanted_.assign(dictionarySize_ + composed.Names().size(), false);
        for (std::uint32_t c = first_; c < last_; ++c) {
            hasWanted_[c] = ContainsAll(set.names[c].name, wanted_);
        }
        for (std::size_t c = 0; c < composed.Names().size(); ++c) {
            hasWanted_[dictionarySize_ + c] = ContainsAll(composed.Names()[c].name, wanted_);
        }
    }

    // The rows the dictionary's names in the reading give at most, for making room.
    std::size_t MostRows(std::size_t rows) const {
        return filter_.reading.folded.empty() ? rows : last_ - first_;
    }

    bool Pass(std::uint32_t candidate, unsigned sexes, unsigned length, unsigned flags) const {
        const bool inReading =
            candidate < dictionarySize_ ? candidate >= first_ && candidate < last_ : composedMatch_;
        return inReading && ((sexes & sexBit_) != 0 || (sexes & unknownBit_) != 0) &&
               (filter_.length == 0 || static_cast<int>(length) == filter_.length) &&
               (filter_.anyKanji || (flags & RegistrableFlag) != 0) &&
               (!filter_.unknownSex || (flags & UnknownInDictionaryFlag) == 0) &&
               (wanted_.empty() || hasWanted_[candidate]);
    }

private:
    const CandidateFilter& filter_;
    std::vector<std::string_view> wanted_;
    std::uint8_t sexBit_ = 0, unknownBit_ = 0;
    std::uint32_t first_ = 0, last_ = 0, dictionarySize_ = 0;
    bool composedMatch_ = false;
    std::vector<bool> hasWanted_;
};

// Ranks the candidates that each(ranking, visit) visits, in the order of their indexes.
template <typename Each>
Ranking Rank(std::shared_ptr<const CandidateSet> set, ComposedNames composed,
             const InputValues& family, const AvoidList& avoid, CountingSchool school, Each each) {
    Ranking ranking;
    ranking.family = family;
    ranking.school = school;
    ranking.set = std::move(set);
    ranking.composed = std::move(composed);
    std::vector<std::uint16_t> judgementOf(kStrokeKeys, kUnjudged);
    // One judgement per stroke triple: room for all of them at once, so that none is moved; the
    // pages of the room never used are never touched.
    ranking.judgements.reserve(
        std::min(ranking.set->names.size() + ranking.composed.Names().size(), judgementOf.size()));
    // First pass: judge each triple and count its names by source. A name without counts under
    // the school is left out.
    std::vector<std::uint32_t> counts;
    std::vector<bool> kyoInMain;  // of each judgement, beside the rest for the second pass
    each(ranking, [&](std::uint32_t, const Candidate& candidate) {
        const std::array<std::int16_t, 3>& strokes = StrokesOf(candidate, school);
        if (strokes[0] == 0) return;
        std::uint16_t& slot = judgementOf[StrokeKey(strokes)];
        if (slot == kUnjudged) {
            slot = static_cast<std::uint16_t>(ranking.judgements.size());
            ranking.judgements.push_back(JudgeName(WithGivenName(family, candidate, school)));
            kyoInMain.push_back(ranking.judgements.back().kyoInMain);
            counts.resize(counts.size() + 2, 0);
        }
        ++counts[slot * 2 + SourceOf(candidate)];
    });
    // Second pass: each row straight to its place in ranking order.
    Buckets buckets = BucketsOf(ranking.judgements, counts);
    ranking.rows.resize(buckets.start.back());
    each(ranking, [&](std::uint32_t i, const Candidate& candidate) {
        const std::array<std::int16_t, 3>& strokes = StrokesOf(candidate, school);
        if (strokes[0] == 0) return;
        const std::uint16_t slot = judgementOf[StrokeKey(strokes)];
        // Made whole and then stored at once: the rows' places are scattered, and a store needs
        // not wait for its place's memory as setting a field of it would.
        RankedName row;
        row.candidate = i;
        row.judgement = slot;
        row.sexes = candidate.sexes & 7;
        row.length = NameLength(candidate) & 3;
        row.flags = candidate.flags & 7;
        row.kyoInMain = kyoInMain[slot];
        row.avoided = avoid.Contains(candidate.name);
        ranking.rows[buckets.start[buckets.of[slot * 2 + SourceOf(candidate)]]++] = row;
    });
    return ranking;
}

}  // namespace

Ranking RankCandidates(std::shared_ptr<const CandidateSet> set, ComposedNames composed,
                       const InputValues& family, const AvoidList& avoid, CountingSchool school) {
    return Rank(std::move(set), std::move(composed), family, avoid, school,
                [](const Ranking& ranking, auto visit) {
                    ForEachCandidate(*ranking.set, ranking.composed, visit);
                });
}

Ranking RankCandidatesFor(const CandidateFilter& filter, std::shared_ptr<const CandidateSet> set,
                          ComposedNames composed, const InputValues& family, const AvoidList& avoid,
                          CountingSchool school) {
    // The names that pass, found in one pass that both of the ranking's passes then go through.
    const CandidateTests tests(*set, composed, filter);
    std::vector<std::uint32_t> kept;
    ForEachCandidate(*set, composed, [&](std::uint32_t i, const Candidate& c) {
        if (tests.Pass(i, c.sexes, static_cast<unsigned>(NameLength(c)), c.flags)) {
            kept.push_back(i);
        }
    });
    return Rank(std::move(set), std::move(composed), family, avoid, school,
                [&kept](const Ranking& ranking, auto visit) {
                    for (std::uint32_t i : kept) visit(i, ranking.CandidateOf(i));
                });
}

InputValues WithGivenName(const InputValues& family, const Candidate& candidate,
                          CountingSchool school) {
    InputValues values = family;
    values.Mei = std::string(candidate.name);
    const std::array<std::int16_t, 3>& strokes = StrokesOf(candidate, school);
    std::copy(strokes.begin(), strokes.end(), values.strokes.begin() + kM1);
    return values;
}

std::optional<ReadingPattern> ParseReadingPattern(std::string_view text) {
    text = TrimBlanks(text);
    ReadingPattern pattern;
    pattern.prefix = text.empty();
    for (std::string_view star : {"*", "＊"}) {
        if (text.ends_with(star)) {
            text.remove_suffix(star.size());
            pattern.prefix = true;
            break;
        }
    }
    if (!text.empty() && !IsKanaText(text)) return std::nullopt;
    pattern.folded = FoldToHiragana(text);
    return pattern;
}

FilterResult FilterRanking(const Ranking& ranking, const CandidateFilter& filter) {
    const CandidateTests tests(*ranking.set, ranking.composed, filter);
    FilterResult result;
    result.rows.reserve(tests.MostRows(ranking.rows.size()));
    for (std::uint32_t i = 0; i < ranking.rows.size(); ++i) {
        const RankedName& row = ranking.rows[i];
        if (!tests.Pass(row.candidate, row.sexes, row.length, row.flags) ||
            (filter.avoidKyo && row.kyoInMain)) {
            continue;
        }
        if (row.avoided) {
            ++result.avoided;
            continue;
        }
        result.rows.push_back(i);
    }
    return result;
}

}  // namespace kirobu
