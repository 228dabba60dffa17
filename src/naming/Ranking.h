#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "divination/CheckInput.h"
#include "naming/Candidate.h"
#include "naming/NameScore.h"

namespace kirobu {

// One row of a ranking: a candidate and the judgement of its stroke counts.
struct RankedName {
    std::uint32_t candidate = 0;  // index into the candidate list
    std::uint32_t judgement = 0;  // index into Ranking::judgements
    // Copies of what the filters test, kept beside the row so that filtering reads one array.
    std::uint8_t sexes = 0;
    std::uint8_t length = 0;
    bool kyoInMain = false;
};

// Every candidate judged for one family name and age class, in ranking order: score
// descending, then fewer 半凶/大凶 grids at level 0, then the candidates' own order (reading in
// kana order, then spelling).
struct Ranking {
    InputValues family;                     // Sei, S1..S3 and AgeCode
    std::vector<NameJudgement> judgements;  // one per distinct stroke triple
    std::vector<RankedName> rows;
};

// Ranks candidates (in NameOrderLess order) for validated family values. Candidates that share
// stroke counts share one judgement.
Ranking RankCandidates(const std::vector<Candidate>& candidates, const InputValues& family);

// The validated values of the family name with a candidate as the given name.
InputValues WithGivenName(const InputValues& family, const Candidate& candidate);

// The reading filter: katakana folded to hiragana, matched whole, or as a prefix when the text
// ends in ＊ or *. An empty text matches every reading.
struct ReadingPattern {
    std::string folded;
    bool prefix = true;
};

// The pattern of a typed reading (blanks around it ignored), or nullopt when it holds anything
// but kana before the optional ＊ or *.
std::optional<ReadingPattern> ParseReadingPattern(std::string_view text);

inline constexpr std::string_view kReadingPatternMessage =
    "読みはひらがなかカタカナで入力してください（前方一致は末尾に＊）";

struct CandidateFilter {
    ReadingPattern reading;
    std::string contains;    // every character must appear in the name (blanks ignored)
    int length = 0;          // number of characters, 0 for any
    std::optional<Sex> sex;  // nullopt for both
    bool avoidKyo = false;   // 凶数を避ける
};

// The rows of the ranking that pass the filter, as indexes into ranking.rows, in ranking order.
// candidates are those the ranking was made from, in NameOrderLess order.
std::vector<std::uint32_t> FilterRanking(const Ranking& ranking,
                                         const std::vector<Candidate>& candidates,
                                         const CandidateFilter& filter);

}  // namespace kirobu
