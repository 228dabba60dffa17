// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "divination/CheckInput.h"
#include "naming/AvoidList.h"
#include "naming/Candidate.h"
#include "naming/CandidateList.h"
#include "naming/ComposedNames.h"
#include "naming/NameScore.h"

namespace kirobu {

// One row of a ranking: a candidate and the judgement of its stroke counts, in 8 bytes, as a
// ranking holds one for each of some 190,000 candidates.
struct RankedName {
    std::uint32_t candidate = 0;  // index into the dictionary's names, then the composed ones
    std::uint16_t judgement = 0;  // index into Ranking::judgements (one per stroke triple)
    // Copies of what the filters test, kept beside the row so that filtering reads one array.
    std::uint8_t sexes : 3 = 0;
    std::uint8_t length : 2 = 0;
    std::uint8_t flags : 3 = 0;  // the candidate's CandidateFlags
    bool kyoInMain : 1 = false;
    bool avoided : 1 = false;  // holds a character of the avoid list
};

// Every candidate judged for one family name and age class, in ranking order: score
// descending, then fewer 半凶/大凶 grids at level 0, then fewer over all levels, then the
// dictionary's names before composed ones, then the reading in kana order, then the spelling.
struct Ranking {
    InputValues family;                              // Sei, S1..S3 and AgeCode
    CountingSchool school = kDefaultCountingSchool;  // whose counts the candidates are judged by
    std::shared_ptr<const CandidateSet> set;
    ComposedNames composed;
    std::vector<NameJudgement> judgements;  // one per distinct stroke triple
    std::vector<RankedName> rows;

    // The candidate of an index into the dictionary's names, then the composed ones.
    Candidate CandidateOf(std::uint32_t candidate) const {
        return candidate < set->names.size() ? set->names[candidate]
                                             : composed.Names()[candidate - set->names.size()];
    }
    Candidate CandidateOf(const RankedName& row) const { return CandidateOf(row.candidate); }
    // Starts fetching the row's candidate from memory, ahead of going through rows in ranking
    // order, which reads the dictionary's records out of order.
    void Prefetch(const RankedName& row) const {
        if (row.candidate < set->names.size()) set->names.Prefetch(row.candidate);
    }
    const NameJudgement& JudgementOf(const RankedName& row) const {
        return judgements[row.judgement];
    }
};

// Ranks the dictionary's names and the composed ones for validated family values (counted under
// the school), with the candidates' counts under that school; a name whose old form has no count
// within the limit is left out under Kyu. Candidates that share stroke counts share one judgement.
Ranking RankCandidates(std::shared_ptr<const CandidateSet> set, ComposedNames composed,
                       const InputValues& family, const AvoidList& avoid,
                       CountingSchool school = kDefaultCountingSchool);

// The validated values of the family name with a candidate, counted under the school, as the
// given name.
InputValues WithGivenName(const InputValues& family, const Candidate& candidate,
                          CountingSchool school = kDefaultCountingSchool);

// The reading filter: katakana folded to hiragana, matched whole, or as a prefix when the text
// ends in ＊ or *. An empty text matches every reading.
struct ReadingPattern {
    std::string folded;
    bool prefix = true;
};

// The pattern of a typed reading (blanks around it ignored), or nullopt when it holds anything
// but kana before the optional ＊ or *.
std::optional<ReadingPattern> ParseReadingPattern(std::string_view text);

// The reading that spellings are composed for: the pattern's whole reading, empty for a prefix.
inline std::string_view CompositionReading(const ReadingPattern& pattern) {
    return pattern.prefix ? std::string_view() : std::string_view(pattern.folded);
}

inline constexpr std::string_view kReadingPatternMessage =
    "読みはひらがなかカタカナで入力してください（前方一致は末尾に＊）";

struct CandidateFilter {
    ReadingPattern reading;
    std::string contains;     // every character must appear in the name (blanks ignored)
    int length = 0;           // number of characters, 0 for any
    std::optional<Sex> sex;   // nullopt for both
    bool avoidKyo = false;    // 凶数を避ける
    bool anyKanji = false;    // 戸籍に使えない字も含める
    bool unknownSex = false;  // 性別の記載がない名前も含める
};

struct FilterResult {
    std::vector<std::uint32_t> rows;  // indexes into ranking.rows, in ranking order
    std::size_t avoided = 0;          // rows that passed but for the avoid list
};

// The rows of the ranking that pass the filter and hold no avoided character. A name whose sex the
// dictionary does not tell passes only with unknownSex.
FilterResult FilterRanking(const Ranking& ranking, const CandidateFilter& filter);

// RankCandidates of only the candidates that the filter's tests of the name itself (reading,
// characters, length, sex, registrable) let through: FilterRanking of it with the same filter
// gives the same names in the same order, and the same count of avoided ones, for far less work
// than ranking them all. For a one-off listing; a ranking to be filtered again needs them all.
Ranking RankCandidatesFor(const CandidateFilter& filter, std::shared_ptr<const CandidateSet> set,
                          ComposedNames composed, const InputValues& family, const AvoidList& avoid,
                          CountingSchool school = kDefaultCountingSchool);

}  // namespace kirobu
