// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/Ranking.h"

#include <algorithm>

#include "naming/KanaFold.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr std::size_t StrokeKey(const std::array<std::int16_t, 3>& strokes) {
    return static_cast<std::size_t>(strokes[0]) * 625 + static_cast<std::size_t>(strokes[1]) * 25 +
           static_cast<std::size_t>(strokes[2]);
}

constexpr std::uint32_t kUnjudged = UINT32_MAX;

// Orders rows by (score descending, fewer 半凶/大凶 at level 0, fewer over all levels, dictionary
// before composed) with a counting sort, which keeps the candidates' own order within a bucket.
void OrderRows(Ranking& ranking) {
    if (ranking.rows.empty()) return;
    const auto [low, high] = std::minmax_element(
        ranking.judgements.begin(), ranking.judgements.end(),
        [](const NameJudgement& a, const NameJudgement& b) { return a.score < b.score; });
    const int maxScore = high->score;
    constexpr std::size_t kKyo = 10, kKyoAll = 37, kSources = 2;
    const std::size_t buckets =
        static_cast<std::size_t>(maxScore - low->score + 1) * kKyo * kKyoAll * kSources;
    auto bucketOf = [&](const RankedName& row) {
        const NameJudgement& j = ranking.judgements[row.judgement];
        const std::size_t source = (row.flags & ComposedFlag) != 0 ? 1 : 0;
        return ((static_cast<std::size_t>(maxScore - j.score) * kKyo +
                 static_cast<std::size_t>(j.kyoGrids)) *
                    kKyoAll +
                static_cast<std::size_t>(j.kyoGridsAll)) *
                   kSources +
               source;
    };
    std::vector<std::uint32_t> start(buckets + 1, 0);
    for (const RankedName& row : ranking.rows) ++start[bucketOf(row) + 1];
    for (std::size_t b = 1; b <= buckets; ++b) start[b] += start[b - 1];
    std::vector<RankedName> ordered(ranking.rows.size());
    for (const RankedName& row : ranking.rows) ordered[start[bucketOf(row)]++] = row;
    ranking.rows = std::move(ordered);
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
std::pair<std::uint32_t, std::uint32_t> ReadingRange(const std::vector<Candidate>& candidates,
                                                     const ReadingPattern& pattern) {
    const auto first =
        std::partition_point(candidates.begin(), candidates.end(),
                             [&](const Candidate& c) { return c.foldedReading < pattern.folded; });
    const auto last = std::partition_point(first, candidates.end(), [&](const Candidate& c) {
        return pattern.prefix ? c.foldedReading.starts_with(pattern.folded)
                              : c.foldedReading == pattern.folded;
    });
    return {static_cast<std::uint32_t>(first - candidates.begin()),
            static_cast<std::uint32_t>(last - candidates.begin())};
}

bool Matches(const ReadingPattern& pattern, std::string_view folded) {
    return pattern.prefix ? folded.starts_with(pattern.folded) : folded == pattern.folded;
}

bool ContainsAll(std::string_view name, const std::vector<std::string_view>& characters) {
    return std::all_of(characters.begin(), characters.end(),
                       [&](std::string_view c) { return name.find(c) != std::string::npos; });
}

}  // namespace

Ranking RankCandidates(std::shared_ptr<const CandidateSet> set, ComposedNames composed,
                       const InputValues& family, const AvoidList& avoid, CountingSchool school) {
    Ranking ranking;
    ranking.family = family;
    ranking.school = school;
    ranking.set = std::move(set);
    ranking.composed = std::move(composed);
    std::vector<std::uint32_t> judgementOf(25 * 25 * 25, kUnjudged);
    const std::size_t total = ranking.set->names.size() + ranking.composed.Names().size();
    ranking.rows.reserve(total);
    // One judgement per stroke triple: room for all of them at once, so that none is moved; the
    // pages of the room never used are never touched.
    ranking.judgements.reserve(std::min(total, judgementOf.size()));
    for (std::uint32_t i = 0; i < total; ++i) {
        RankedName row;
        row.candidate = i;
        const Candidate& candidate = ranking.CandidateOf(row);
        const std::array<std::int16_t, 3>& strokes = StrokesOf(candidate, school);
        if (strokes[0] == 0) continue;
        std::uint32_t& slot = judgementOf[StrokeKey(strokes)];
        if (slot == kUnjudged) {
            slot = static_cast<std::uint32_t>(ranking.judgements.size());
            ranking.judgements.push_back(JudgeName(WithGivenName(family, candidate, school)));
        }
        row.judgement = slot;
        row.sexes = candidate.sexes;
        row.length = static_cast<std::uint8_t>(NameLength(candidate));
        row.flags = candidate.flags;
        row.kyoInMain = ranking.judgements[slot].kyoInMain;
        row.avoided = avoid.Contains(candidate.name);
        ranking.rows.push_back(row);
    }
    OrderRows(ranking);
    return ranking;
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
    std::vector<std::string_view> wanted;
    for (std::string_view character : SplitCharacters(filter.contains)) {
        if (!IsBlank(character)) wanted.push_back(character);
    }
    const std::uint8_t sexBit = filter.sex ? BitOf(*filter.sex) : std::uint8_t{BothBits};
    const std::uint8_t unknownBit = filter.unknownSex ? UnknownSexBit : 0;
    const std::vector<Candidate>& names = ranking.set->names;
    const auto [first, last] = ReadingRange(names, filter.reading);
    const auto dictionarySize = static_cast<std::uint32_t>(names.size());
    // The character test reads the names in list order, which is far quicker than in rank order.
    std::vector<bool> hasWanted;
    if (!wanted.empty()) {
        hasWanted.assign(dictionarySize + ranking.composed.Names().size(), false);
        for (std::uint32_t c = first; c < last; ++c)
            hasWanted[c] = ContainsAll(names[c].name, wanted);
        for (std::size_t c = 0; c < ranking.composed.Names().size(); ++c) {
            hasWanted[dictionarySize + c] = ContainsAll(ranking.composed.Names()[c].name, wanted);
        }
    }
    const bool composedMatch = Matches(filter.reading, ranking.composed.Reading());
    FilterResult result;
    result.rows.reserve(filter.reading.folded.empty() ? ranking.rows.size() : last - first);
    for (std::uint32_t i = 0; i < ranking.rows.size(); ++i) {
        const RankedName& row = ranking.rows[i];
        const bool inReading = row.candidate < dictionarySize
                                   ? row.candidate >= first && row.candidate < last
                                   : composedMatch;
        if (!inReading || ((row.sexes & sexBit) == 0 && (row.sexes & unknownBit) == 0) ||
            (filter.avoidKyo && row.kyoInMain) ||
            (filter.length != 0 && row.length != filter.length) ||
            (!filter.anyKanji && (row.flags & RegistrableFlag) == 0) ||
            (filter.unknownSex && (row.flags & UnknownInDictionaryFlag) != 0) ||
            (!wanted.empty() && !hasWanted[row.candidate])) {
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
