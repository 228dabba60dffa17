// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CandidateSelection.h"
#include "divination/LuckClass.h"
#include "naming/CandidateColumns.h"
#include "naming/CandidateList.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"
#include "naming/ScoreBreakdown.h"
#include "report/BuildReport.h"
#include "support/CandidateEntries.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

using test::MakeCandidate;
using test::WithKyuStrokes;

// Checks the scoring, ranking, composition, filtering and display of given-name candidates for a
// fixed family name. Candidate lists go through the candidate file format and back, are joined by
// spellings composed from a reading, are judged by stroke counts and sorted into a Ranking.
// Filters and column sorts then work on row numbers, which are indices into that ranking's rows
// and mean nothing in another ranking. Scores are checked against a hand-worked example and
// against the text of the full report, so the short scoring path and the report must agree.
const std::string kReadingDir = std::string(KIROBU_TEST_DATA_DIR) + "/report/";

// The candidates as the program reads them: written to a candidate file and parsed back.
std::shared_ptr<const CandidateSet> SetOf(std::vector<CandidateEntry> entries,
                                          std::vector<KanjiEntry> kanji = {}) {
    // Tests may list entries in any order, since they are sorted here before being written. The
    // folded reading comes first, so ハルト and はると fall under the same key and are then ordered by
    // spelling; the unfolded reading settles what is left.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::tie(a.foldedReading, a.name, a.reading) <
               std::tie(b.foldedReading, b.name, b.reading);
    });
    // Kanji are grouped by reading, then ordered by character, so the tests can mix readings
    // freely in their lists.
    std::sort(kanji.begin(), kanji.end(), [](const auto& a, const auto& b) {
        return std::tie(a.reading, a.character) < std::tie(b.reading, b.character);
    });
    // Going through the file text means that the tests also exercise the writer and the parser: a
    // field lost on the way would show up as a wrong rank or cell.
    CandidateLoad load = ParseCandidateFile(FormatCandidateFile(entries, kanji));
    EXPECT_TRUE(load.ok()) << load.message();
    return *load;
}

// With the default empty reading nothing is composed, so the ranking holds dictionary names alone.
// A full reading adds the spellings built from the set's kanji. The default avoid list is empty
// and excludes no name.
Ranking Rank(std::shared_ptr<const CandidateSet> set, const InputValues& family,
             std::string_view reading = {}, const AvoidList& avoid = {}) {
    return RankCandidates(set, ComposeNames(*set, reading), family, avoid);
}

// Works on a copy, so one checked family name can serve many given names. The three counts of the
// entry overwrite the slots from kM1 on, and unused characters keep a count of 0; the family's own
// counts and the age stay untouched.
InputValues WithName(const InputValues& family, const CandidateEntry& entry) {
    InputValues values = family;
    values.Mei = entry.name;
    std::copy(entry.strokes.begin(), entry.strokes.end(), values.strokes.begin() + kM1);
    return values;
}

// Takes the counts as text, as an input form would give them, with an empty string for an absent
// character. Age index 0 is an adult and 1 a minor.
InputValues Family(const char* sei, std::array<const char*, 3> strokes, int ageIndex = 0) {
    const CheckResult checked =
        CheckFamilyName({sei, {strokes[0], strokes[1], strokes[2]}, ageIndex});
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
    // cannot be used in a function that has a result. The test therefore carries on after a
    // failure here.
    EXPECT_EQ(checked.error, InputError::None);
    return checked.values;
}

// The score read off the report's own text: each level's column of 《画数の判定》 and the 本体 and
// Ａクラス lines of 《陰陽の判定》, with the points of the formula.
int ScoreFromReport(const std::string& report) {
    // The points are written out again here instead of being taken from the scoring code, so a
    // wrong value there cannot cancel itself out. The keys include the parentheses because the
    // lookup text starts at the opening one.
    const std::map<std::string, int> luckPoints = {
        {"(大吉)", 3}, {"(中吉)", 2}, {"(半吉)", 1}, {"(半凶)", -2}, {"(大凶)", -4}};
    std::array<int, 4> points{};
    for (const char* label : {"外　格　", "天　格　", "人　格　", "地　格　", "総　格　",
                              "社会運　", "家庭運　", "内運Ａ　", "内運Ｂ　"}) {
        // The line break in front ties the match to the start of a line, so a label mentioned
        // inside a sentence is not taken for the table row. It is also why 2 is added to the
        // position when the cells are cut out.
        const std::size_t at = report.find(std::string("\r\n") + label);
        EXPECT_NE(at, std::string::npos) << label;
        const std::size_t from = at + 2 + std::string(label).size();
        std::istringstream cells(report.substr(from, report.find("\r\n", from) - from));
        std::string cell;
        // The level advances for every cell, including one with no verdict in parentheses, which
        // adds no points. This keeps the columns aligned: cells "12(半凶) 56 7(半吉)" would give -2 to
        // level 0, nothing to level 1 and +1 to level 2. An unknown verdict makes at() throw and
        // fails the test.
        for (std::size_t level = 0; level < 4 && cells >> cell; ++level) {
            const std::size_t open = cell.find('(');
            if (open != std::string::npos) points[level] += luckPoints.at(cell.substr(open));
        }
    }
    const std::map<std::string, int> inyoPoints = {
        {"吉配列です", 2}, {"半凶半吉配列です", -1}, {"凶配列です", -3}};
    // Only the first two levels have a yin-yang verdict that counts towards the score.
    for (const auto& [level, name] : {std::pair{0, "本体"}, std::pair{1, "Ａクラス"}}) {
        for (const auto& [verdict, value] : inyoPoints) {
            // The verdict must directly follow の陰陽の配列は. Without that anchor, 吉配列です would also be
            // found inside 半凶半吉配列です and both values would be added.
            if (report.find(std::string("　") + name + "の陰陽の配列は" + verdict) !=
                std::string::npos) {
                points[static_cast<std::size_t>(level)] += value;
            }
        }
    }
    // The main level counts double. For 山田太郎 the level points 1, 11, -3 and 6 give 2 + 11 - 3 + 6
    // = 16.
    return 2 * points[0] + points[1] + points[2] + points[3];
}

// Builds the report from raw form fields, not from checked values, so it passes through none of
// the helpers used for JudgeName. Slots 0 to 2 hold the family counts and 3 to 5 the given ones; a
// count of 0 becomes an empty field, as for a character left blank.
std::string ReportFor(const char* sei, std::array<const char*, 3> seiStrokes,
                      const CandidateEntry& mei, int ageIndex) {
    InputFields fields;
    fields.sei = sei;
    fields.mei = mei.name;
    for (std::size_t i = 0; i < 3; ++i) {
        fields.strokes[i] = seiStrokes[i];
        fields.strokes[i + 3] = mei.strokes[i] ? std::to_string(mei.strokes[i]) : "";
    }
    fields.sexIndex = 0;
    fields.ageIndex = ageIndex;
    return BuildReport(fields, kReadingDir).text;
}

TEST(NameScore, YamadaTarouByHand) {
    // 山田 (3, 5) 太郎 (4, 9), adult, the grid table of the report:
    //   本体 外12 半凶 -2, 天8 中吉 +2, 人9 半凶 -2, 地13 中吉 +2, 総21 中吉 +2, 社会12 半凶 -2,
    //        家庭18 中吉 +2, 内Ａ7 半吉 +1, 内Ｂ14 大凶 -4: -1; 吉配列 +2: 1
    //   Ａ   11 +2, 17 +1, 13 +2, 7 +1, 24 +2, 21 +2, 16 +3, 12 -2, 12 -2: 9; 吉配列 +2: 11
    //   Ｂ   14 -4, 12 -2, 11 +2, 13 +2, 25 +2, 19 -4, 17 +1, 15 +2, 10 -2: -3
    //   Ｃ   10 -2, 5 +2, 6 +2, 11 +2, 16 +3, 9 -2, 13 +2, 7 +1, 9 -2: 6
    const NameJudgement judgement = JudgeName(
        WithName(Family("山田", {"3", "5", ""}), MakeCandidate("太郎", "たろう", {4, 9, 0})));
    // The array runs 本体, Ａ, Ｂ, Ｃ and already includes the yin-yang points, but not the doubling of
    // 本体, which enters only in the score.
    EXPECT_EQ(judgement.points, (std::array<int, 4>{1, 11, -3, 6}));
    EXPECT_EQ(judgement.score, 2 * 1 + 11 - 3 + 6);
    // Counts the grids judged 半凶 or 大凶. In 本体 these are 外12, 人9, 社会12 and 内Ｂ14; the sum below adds
    // those of Ａ, Ｂ and Ｃ, 13 in total.
    EXPECT_EQ(judgement.kyoGrids, 4);
    EXPECT_EQ(judgement.kyoGridsAll, 4 + 2 + 4 + 3);
    EXPECT_TRUE(judgement.kyoInMain);
    EXPECT_EQ(judgement.inyo, (std::array{InyoVerdict::Kichi, InyoVerdict::Kichi}));

    // One line for each of the four levels and a last one with the sum. 本体 shows its total both
    // plain and doubled, while the line for Ｂ goes straight from its last grid to the total,
    // having no yin-yang part.
    const std::vector<std::string> lines = ScoreBreakdown(judgement);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "本体: 外格 12(半凶) -2、天格 8(中吉) +2、人格 9(半凶) -2、地格 13(中吉) +2、"
              "総格 21(中吉) +2、社会運 12(半凶) -2、家庭運 18(中吉) +2、内運Ａ 7(半吉) +1、"
              "内運Ｂ 14(大凶) -4、陰陽 吉配列 +2、計 1（2倍して 2）");
    EXPECT_TRUE(lines[2].ends_with("内運Ｂ 10(半凶) -2、計 -3")) << lines[2];
    EXPECT_EQ(lines[4], "点数: 2 + 11 - 3 + 6 = 16");
}

TEST(NameScore, EqualsTheScoreOfTheReportsOwnVerdicts) {
    struct Case {
        const char* sei;
        std::array<const char*, 3> strokes;
        CandidateEntry mei;
        int ageIndex;
    };
    // The cases vary what could make the two paths part: one to three characters on either side,
    // the same name for an adult and a minor, a count of 1, and 24 for every character, the
    // highest count possible since 25 is refused.
    const Case cases[] = {
        {"山田", {"3", "5", ""}, MakeCandidate("春人", "はると", {9, 2, 0}), 0},
        {"山田", {"3", "5", ""}, MakeCandidate("波留人", "はると", {8, 10, 2}), 0},
        {"林", {"8", "", ""}, MakeCandidate("翔", "しょう", {12, 0, 0}), 0},
        {"林", {"8", "", ""}, MakeCandidate("翔", "しょう", {12, 0, 0}), 1},
        {"佐々木", {"7", "3", "4"}, MakeCandidate("花子", "はなこ", {7, 3, 0}), 1},
        {"鈴木", {"13", "4", ""}, MakeCandidate("一", "はじめ", {1, 0, 0}), 0},
        {"東", {"24", "", ""}, MakeCandidate("鷹鷹鷹", "たか", {24, 24, 24}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sei) + c.mei.name + (c.ageIndex ? " 未成年" : " 成人"));
        const NameJudgement judgement =
            JudgeName(WithName(Family(c.sei, c.strokes, c.ageIndex), c.mei));
        EXPECT_EQ(judgement.score, ScoreFromReport(ReportFor(c.sei, c.strokes, c.mei, c.ageIndex)));
    }
}

TEST(FamilyName, RefusesWithTheInputErrorsOfTheFamilyPart) {
    struct Case {
        FamilyFields family;
        InputError error;
    };
    // Covers an empty name, one of four characters, a missing first count, a count above 24, a gap
    // before the third count, a count that is not a number and an age that was not chosen. The
    // last case shows that blanks around the name are tolerated.
    const Case cases[] = {
        {{"", {"3", "", ""}, 0}, InputError::Name},
        {{"山田太郎", {"3", "5", ""}, 0}, InputError::Name},
        {{"山田", {"", "", ""}, 0}, InputError::Strokes},
        {{"山田", {"25", "5", ""}, 0}, InputError::Strokes},
        {{"山田", {"3", "", "5"}, 0}, InputError::Strokes},
        {{"山田", {"3", "x", ""}, 0}, InputError::Strokes},
        {{"山田", {"3", "5", ""}, -1}, InputError::Age},
        {{" 山田 ", {"3", "5", ""}, 1}, InputError::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family.sei + "/" + c.family.strokes[0] + "," + c.family.strokes[1] + "," +
                     c.family.strokes[2]);
        EXPECT_EQ(CheckFamilyName(c.family).error, c.error);
    }
    // The blanks are trimmed from the stored name as well, age index 1 becomes code 2, and the
    // given-name counts stay 0 until a candidate's strokes are filled in.
    const InputValues minor = CheckFamilyName({" 山田 ", {"3", "5", ""}, 1}).values;
    EXPECT_EQ(minor.Sei, "山田");
    EXPECT_EQ(minor.AgeCode, 2);
    EXPECT_EQ(minor.strokes[kM1], 0);
}

// The candidate window's family name: a count must stand for a character and a character have
// its count.
TEST(FamilyName, RefusesACountWithoutItsCharacterAndACharacterWithoutItsCount) {
    const struct {
        FamilyFields family;
        const char* reason;  // empty: accepted
    } cases[] = {
        {{"小", {"3", "3", ""}, 0}, "姓に2文字目がないのに、2文字目の画数があります"},
        {{"小林", {"3", "8", "4"}, 0}, "姓に3文字目がないのに、3文字目の画数があります"},
        {{"小林", {"3", "", ""}, 0}, "姓の2文字目「林」の画数がありません"},
        {{"小A", {"3", "0", ""}, 0}, "姓の2文字目「A」の画数がありません"},
        {{"小林", {"3", "8", "0"}, 0}, ""},
        {{"小林  ", {"3", "8", ""}, 0}, ""},
        {{"\u3000小\u3000", {"3", "", ""}, 0}, ""},
        {{"小", {"", "3", ""}, 0}, "姓の1文字目の画数がありません"},  // CheckFamilyName's
    };
    // A count of "0" is the same as none: 小A with a second count of 0 is refused for lacking it,
    // while 小林 with a third count of 0 passes. Trailing and ideographic spaces do not count as
    // characters, so they need no count. The last case breaks two rules, and the missing first
    // count is the one reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family.sei + "/" + c.family.strokes[0] + "," + c.family.strokes[1] + "," +
                     c.family.strokes[2]);
        const CheckResult checked = CheckFamilyNameCounts(c.family);
        // The first byte of the reason tells the cases apart: it is the terminating zero when the
        // reason is empty, which means that the name is accepted.
        EXPECT_EQ(checked.error, *c.reason ? InputError::Strokes : InputError::None);
        EXPECT_EQ(checked.reason, c.reason);
    }
}

// A small list with both sexes, one to three characters, kana and kanji spellings, a name the
// dictionary gives no sex, one that is not registrable and one of the avoid list.
const std::shared_ptr<const CandidateSet> kCandidates = SetOf({
    MakeCandidate("春人", "はると", {9, 2, 0}, MaleBit),
    MakeCandidate("陽翔", "はると", {12, 12, 0}),
    MakeCandidate("晴人", "はると", {12, 2, 0}),
    MakeCandidate("はると", "はると", {5, 1, 2}),
    MakeCandidate("ハルト", "ハルト", {2, 2, 2}, MaleBit),
    MakeCandidate("春子", "はるこ", {9, 3, 0}, FemaleBit),
    MakeCandidate("翔", "しょう", {12, 0, 0}, MaleBit),
    MakeCandidate("大翔", "ひろと", {3, 12, 0}),
    MakeCandidate("花", "はな", {7, 0, 0}, FemaleBit),
    MakeCandidate("春花", "はるか", {9, 7, 0}, FemaleBit),
    MakeCandidate("九雷", "くらい", {2, 13, 0}, UnknownSexBit),
    MakeCandidate("斂", "れん", {17, 0, 0}, BothBits, 0),
    MakeCandidate("悪太郎", "あくたろう", {11, 4, 9}, MaleBit),
});
// Characters may share a line, separated by a space. 春 stands in the comment line, so 春人, 春子 and
// 春花 must stay available; of the list above, 悪太郎 is the name that gets left out.
const AvoidList kAvoid = AvoidList::Parse("# 注釈の字: 春\n悪 死\n");

// Keeps the order of the given rows, so comparing two results also compares their ranking order.
// Each row number goes through ranking.rows first, because CandidateOf takes a ranked entry and
// not an index.
std::vector<std::string> Names(const Ranking& ranking, const std::vector<std::uint32_t>& rows) {
    std::vector<std::string> names;
    for (std::uint32_t row : rows) {
        names.emplace_back(ranking.CandidateOf(ranking.rows[row]).name);
    }
    return names;
}

// A default filter hides names that are not registrable and names of unknown sex. Both switches
// are turned on here, so tests can find 斂 and 九雷 too.
std::vector<std::uint32_t> AllRows(const Ranking& ranking) {
    CandidateFilter everything;
    everything.anyKanji = true;
    everything.unknownSex = true;
    return FilterRanking(ranking, everything).rows;
}

TEST(Ranking, OrdersByScoreKyoCountsSourceThenReadingThenSpelling) {
    const std::shared_ptr<const CandidateSet> set = SetOf(
        {MakeCandidate("春人", "はると", {9, 2, 0}), MakeCandidate("治人", "はると", {9, 2, 0}),
         MakeCandidate("ハル", "あき", {9, 2, 0}), MakeCandidate("秋人", "あきと", {9, 2, 0}),
         MakeCandidate("翔", "しょう", {12, 0, 0}), MakeCandidate("太郎", "たろう", {4, 9, 0})},
        {{"と", "人", {2, 2}}, {"はる", "晴", {12, 12}}, {"はる", "春", {9, 9}}});
    const Ranking ranking = Rank(set, Family("山田", {"3", "5", ""}), "はると");
    // 晴人 is built (春人 is in the dictionary): it shares 12,2 with nobody.
    ASSERT_EQ(ranking.rows.size(), 7u);
    // Checking neighbours is enough to prove the whole order. The score is negated so that a
    // smaller key is a better name, and false sorts before true, which puts dictionary names ahead
    // of composed ones. When the keys are equal, the name order must be strict, so two rows can
    // never tie completely.
    for (std::size_t i = 1; i < ranking.rows.size(); ++i) {
        const Candidate& ca = ranking.CandidateOf(ranking.rows[i - 1]);
        const Candidate& cb = ranking.CandidateOf(ranking.rows[i]);
        const NameJudgement& ja = ranking.JudgementOf(ranking.rows[i - 1]);
        const NameJudgement& jb = ranking.JudgementOf(ranking.rows[i]);
        SCOPED_TRACE(std::string(ca.name) + " before " + std::string(cb.name));
        const auto keyA = std::tuple(-ja.score, ja.kyoGrids, ja.kyoGridsAll, IsComposed(ca));
        const auto keyB = std::tuple(-jb.score, jb.kyoGrids, jb.kyoGridsAll, IsComposed(cb));
        ASSERT_LE(keyA, keyB);
        if (keyA == keyB) {
            EXPECT_TRUE(NameOrderLess(ca, cb));
        }
    }
    // Each row's judgement is that of its own strokes, shared by equal triples.
    for (const RankedName& row : ranking.rows) {
        const NameJudgement direct =
            JudgeName(WithGivenName(ranking.family, ranking.CandidateOf(row)));
        EXPECT_EQ(ranking.JudgementOf(row).levels, direct.levels);
        EXPECT_EQ(ranking.JudgementOf(row).score, direct.score);
    }
    // Seven rows need four judgements, one for each distinct triple: 9,2,0 for four names, then
    // 12,0,0, 4,9,0 and 12,2,0. Names with equal strokes share an entry instead of being judged
    // again.
    EXPECT_EQ(ranking.judgements.size(), 4u);
    // Equal strokes: あき < あきと < はると; 春 (U+6625) before 治 (U+6CBB).
    std::vector<std::string> same;
    for (const RankedName& row : ranking.rows) {
        if (ranking.CandidateOf(row).strokes == std::array<std::int16_t, 3>{9, 2, 0})
            same.emplace_back(ranking.CandidateOf(row).name);
    }
    EXPECT_EQ(same, (std::vector<std::string>{"ハル", "秋人", "春人", "治人"}));
}

TEST(Ranking, DictionaryNamesComeBeforeComposedOnesOfEqualJudgement) {
    // 陽翔 is in the dictionary, so it is not built again; 晴翔 is built and judged the same.
    const std::shared_ptr<const CandidateSet> set =
        SetOf({MakeCandidate("陽翔", "はると", {12, 12, 0})},
              {{"と", "翔", {12, 12}}, {"はる", "晴", {12, 12}}, {"はる", "陽", {12, 12}}});
    const Ranking ranking = Rank(set, Family("山田", {"3", "5", ""}), "はると");
    // By spelling alone 晴 (U+6674) would come before 陽 (U+967D), and reading, strokes and score
    // are equal. The expected order can therefore come only from the source being compared before
    // the name.
    EXPECT_EQ(Names(ranking, AllRows(ranking)), (std::vector<std::string>{"陽翔", "晴翔"}));
}

TEST(Ranking, FollowsTheCountingSchool) {
    // 陽 and 藤 differ in the old form (阝 and 艹 counted as 阜 and 艸); 太 does not.
    auto both = [](const char* name, const char* reading, std::array<std::int16_t, 3> shin,
                   std::array<std::int16_t, 3> kyu) {
        return WithKyuStrokes(MakeCandidate(name, reading, shin, MaleBit), kyu);
    };
    const std::shared_ptr<const CandidateSet> set =
        SetOf({both("陽太", "ようた", {12, 4, 0}, {17, 4, 0}),
               both("太一", "たいち", {4, 1, 0}, {4, 1, 0}),
               both("藤吉", "とうきち", {18, 6, 0}, {21, 6, 0}),
               both("鬱", "うつ", {10, 0, 0}, {0, 0, 0})});  // beyond the limit in the old form
    const InputValues family = Family("山田", {"3", "5", ""});
    const Ranking shin = Rank(set, family);
    // No names are composed here, so the two rankings differ only in the counting school. 鬱 has no
    // usable old-form count, stored as zeros, and drops out of this ranking while staying in the
    // other.
    const Ranking kyu = RankCandidates(set, {}, family, {}, CountingSchool::Kyu);
    EXPECT_EQ(shin.rows.size(), 4u);
    ASSERT_EQ(kyu.rows.size(), 3u);
    for (const Ranking* ranking : {&shin, &kyu}) {
        for (const RankedName& row : ranking->rows) {
            const Candidate& c = ranking->CandidateOf(row);
            SCOPED_TRACE(std::string(c.name));
            // The ranking remembers its school, and the strokes must be taken with that one. Using
            // the default for both would judge 陽太 by 12,4 where the old form needs 17,4.
            EXPECT_EQ(ranking->JudgementOf(row).score,
                      JudgeName(WithGivenName(family, c, ranking->school)).score);
        }
    }
    EXPECT_NE(Names(shin, AllRows(shin)), Names(kyu, AllRows(kyu)));
    const auto yota = AllRows(kyu);
    const auto at = std::find_if(yota.begin(), yota.end(), [&](std::uint32_t r) {
        return kyu.CandidateOf(kyu.rows[r]).name == "陽太";
    });
    ASSERT_NE(at, yota.end());
    // The strokes cell shows the counts that the ranking was judged by, so the old form appears
    // here and not 12,4.
    EXPECT_EQ(CellText(kyu, *at, CandidateColumn::Strokes), "17,4");
}

TEST(Composition, BuildsOneAndTwoCharacterSpellingsOfTheReading) {
    const std::shared_ptr<const CandidateSet> set =
        SetOf({MakeCandidate("春人", "はると", {9, 2, 0})}, {{"と", "翔", {12, 12}},
                                                             {"と", "人", {2, 2}},
                                                             {"はる", "陽", {12, 12}},
                                                             {"はる", "春", {9, 9}},
                                                             {"はると", "遥", {12, 14}},
                                                             {"は", "葉", {12, 12}},
                                                             {"ると", "流", {10, 10}},
                                                             {"る", "留", {10, 10}}});
    // The reading is folded to hiragana and cut at each possible place: はると gives 遥, はる+と gives 春
    // or 陽 with 人 or 翔, and は+ると gives 葉流. The katakana input must lead to the same names as
    // hiragana.
    const ComposedNames composed = ComposeNames(*set, "ハルト");
    std::vector<std::string> names;
    for (const Candidate& c : composed.Names()) {
        names.emplace_back(c.name);
        EXPECT_EQ(c.reading, "はると");
        EXPECT_TRUE(IsComposed(c) && IsRegistrable(c));
        EXPECT_EQ(c.sexes, BothBits);
    }
    // The order of composed names is not part of what is checked, so they are sorted before the
    // comparison.
    std::sort(names.begin(), names.end());
    // 春人 is the dictionary's; three-character spellings (葉留人) are not built.
    EXPECT_EQ(names, (std::vector<std::string>{"春翔", "葉流", "遥", "陽人", "陽翔"}));
    const auto yoku = std::find_if(composed.Names().begin(), composed.Names().end(),
                                   [](const Candidate& c) { return c.name == "陽翔"; });
    ASSERT_NE(yoku, composed.Names().end());
    EXPECT_EQ(yoku->strokes, (std::array<std::int16_t, 3>{12, 12, 0}));
    const auto haruka = std::find_if(composed.Names().begin(), composed.Names().end(),
                                     [](const Candidate& c) { return c.name == "遥"; });
    ASSERT_NE(haruka, composed.Names().end());
    // Each kanji carries two counts, the current and the old form, and a composed name takes both
    // along: 遥 with 12 and 14 has 14 here, with zeros for the absent characters.
    EXPECT_EQ(haruka->kyuStrokes, (std::array<std::int16_t, 3>{14, 0, 0}));
    // An empty reading or one that is not kana gives no names rather than an error, which is what
    // lets Rank pass its default reading through.
    EXPECT_TRUE(ComposeNames(*set, "").Names().empty());
    EXPECT_TRUE(ComposeNames(*set, "haruto").Names().empty());
}

TEST(Filter, EachFilterKeepsOnlyWhatItNames) {
    const Ranking ranking = Rank(kCandidates, Family("山田", {"3", "5", ""}), {}, kAvoid);
    // Sorts the names because these checks concern membership, not rank. It must stand above the
    // local alias Names: from that declaration on, the alias hides the function of the same name
    // that is called here.
    auto filtered = [&](CandidateFilter filter) {
        std::vector<std::string> names = Names(ranking, FilterRanking(ranking, filter).rows);
        std::sort(names.begin(), names.end());
        return names;
    };
    auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    // Dereferences the parse result directly, so it may be used only with patterns that are valid.
    auto reading = [](const char* text) {
        CandidateFilter filter;
        filter.reading = *ParseReadingPattern(text);
        return filter;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(filtered(reading("はると")), sorted({"ハルト", "はると", "晴人", "春人", "陽翔"}));
    EXPECT_EQ(filtered(reading("ハルト")), filtered(reading("はると")));
    EXPECT_EQ(filtered(reading("　はると ")), filtered(reading("はると")));
    // Without a star the whole reading must match, so はる finds nothing although seven names begin
    // with it.
    EXPECT_EQ(filtered(reading("はる")), Names{});
    EXPECT_EQ(filtered(reading("はる*")),
              sorted({"ハルト", "はると", "晴人", "春人", "春子", "春花", "陽翔"}));
    EXPECT_EQ(filtered(reading("ハル＊")), filtered(reading("はる*")));

    CandidateFilter contains;
    // Every character asked for must occur and blanks between them are ignored. If one were
    // enough, 晴人 and 春子 would be found as well.
    contains.contains = "春 人";
    EXPECT_EQ(filtered(contains), sorted({"春人"}));
    contains.contains = "翔";
    EXPECT_EQ(filtered(contains), sorted({"大翔", "翔", "陽翔"}));

    CandidateFilter length;
    length.length = 1;
    EXPECT_EQ(filtered(length), sorted({"花", "翔"}));
    // 斂 has one character but is not registrable, so it appears only when any kanji is allowed.
    length.anyKanji = true;
    EXPECT_EQ(filtered(length), sorted({"花", "翔", "斂"}));

    // The dictionary's (g) names only on request, then under either sex.
    CandidateFilter male;
    male.sex = Sex::Male;
    EXPECT_EQ(filtered(male), sorted({"ハルト", "はると", "大翔", "晴人", "春人", "翔", "陽翔"}));
    male.unknownSex = true;
    EXPECT_EQ(filtered(male),
              sorted({"ハルト", "はると", "大翔", "晴人", "春人", "翔", "陽翔", "九雷"}));
    CandidateFilter female;
    female.sex = Sex::Female;
    EXPECT_EQ(filtered(female), sorted({"はると", "大翔", "晴人", "春子", "春花", "花", "陽翔"}));

    // Looks only at four main-level grids: 人格, 地格, 外格 and 総格. A name that passes may still have an
    // unlucky grid elsewhere, such as 社会運 or a grid of Ａ to Ｃ.
    CandidateFilter avoid;
    avoid.avoidKyo = true;
    for (const std::string& name : filtered(avoid)) {
        const auto rows = AllRows(ranking);
        const auto found = std::find_if(rows.begin(), rows.end(), [&](std::uint32_t row) {
            return ranking.CandidateOf(ranking.rows[row]).name == name;
        });
        ASSERT_NE(found, rows.end());
        const KakuLevel& level = ranking.JudgementOf(ranking.rows[*found]).Hontai();
        SCOPED_TRACE(name);
        for (std::int16_t grid : {level.Jinkaku, level.Chikaku, level.Gaikaku, level.Soukaku}) {
            EXPECT_FALSE(KyoNumber(grid));
        }
    }
    // Ten of the thirteen names pass a default filter, the others being 九雷, 斂 and 悪太郎. The two
    // bounds thus prove that the filter removes at least one name and leaves at least one, so the
    // loop above has checked something.
    EXPECT_LT(filtered(avoid).size(), 10u);
    EXPECT_GT(filtered(avoid).size(), 0u);

    // Conditions are combined with "and": はると falls out for its three characters, ハルト and 春人 for
    // being male, and 翔 for its reading.
    CandidateFilter combined = reading("はる*");
    combined.sex = Sex::Female;
    combined.length = 2;
    EXPECT_EQ(filtered(combined), sorted({"晴人", "春子", "春花", "陽翔"}));
}

// Ranking only what a filter can pass gives that filter the rows of the whole ranking: the same
// names in the same order and the same count of avoided ones, composed names among them.
TEST(Filter, RankingForAFilterGivesTheRowsOfTheWholeRanking) {
    const std::shared_ptr<const CandidateSet> set =
        SetOf({MakeCandidate("春人", "はると", {9, 2, 0}, MaleBit),
               MakeCandidate("陽翔", "はると", {12, 12, 0}, UnknownSexBit),
               MakeCandidate("悪人", "あくと", {11, 2, 0}),
               MakeCandidate("春子", "はるこ", {9, 3, 0}, FemaleBit),
               MakeCandidate("翔", "しょう", {12, 0, 0}, MaleBit),
               MakeCandidate("斂", "れん", {17, 0, 0}, BothBits, 0),
               MakeCandidate("晴翔", "はると", {12, 12, 0}, FemaleBit)},
              {{"と", "翔", {12, 12}},
               {"と", "人", {2, 2}},
               {"はる", "陽", {12, 12}},
               {"はる", "春", {9, 9}},
               {"はる", "晴", {12, 12}}});
    auto filter = [](const char* reading, std::optional<Sex> sex) {
        CandidateFilter f;
        f.reading = *ParseReadingPattern(reading);
        f.sex = sex;
        return f;
    };
    // The filters cover an empty pattern, an exact reading that composes names, a prefix that
    // composes none, and each of the other conditions, so a shortcut taken for one of them cannot
    // silently lose rows.
    std::vector<CandidateFilter> filters = {
        filter("", Sex::Male), filter("", std::nullopt), filter("はると", Sex::Male),
        filter("はる*", Sex::Female), filter("しょう", Sex::Male)};
    filters.push_back(filter("はると", Sex::Male));
    filters.back().unknownSex = true;  // the dictionary's 陽翔 instead of the built one
    filters.push_back(filter("", Sex::Female));
    filters.back().contains = "翔";
    filters.back().length = 2;
    filters.push_back(filter("", std::nullopt));
    filters.back().anyKanji = true;
    filters.back().avoidKyo = true;
    const InputValues family = Family("山田", {"3", "5", ""});
    for (std::size_t i = 0; i < filters.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string_view compose = CompositionReading(filters[i].reading);
        // Both rankings start from the same composed names, so any difference in the results comes
        // from ranking for the filter. Row numbers of the two are not comparable, which is why
        // names are compared below.
        const Ranking whole = RankCandidates(set, ComposeNames(*set, compose), family, kAvoid);
        const Ranking only =
            RankCandidatesFor(filters[i], set, ComposeNames(*set, compose), family, kAvoid);
        const FilterResult expected = FilterRanking(whole, filters[i]);
        const FilterResult got = FilterRanking(only, filters[i]);
        EXPECT_EQ(Names(only, got.rows), Names(whole, expected.rows));
        // 悪人 is on the avoid list, so the narrower ranking must still account for it: dropping it
        // early without a trace would give a smaller count than the whole ranking does.
        EXPECT_EQ(got.avoided, expected.avoided);
        EXPECT_LE(only.rows.size(), whole.rows.size());
    }
}

TEST(Filter, TheAvoidListLeavesNamesOutAndCountsThem) {
    const Ranking ranking = Rank(kCandidates, Family("山田", {"3", "5", ""}), {}, kAvoid);
    CandidateFilter male;
    male.sex = Sex::Male;
    const FilterResult result = FilterRanking(ranking, male);
    EXPECT_EQ(result.avoided, 1u);  // 悪太郎; 春 stands in a comment line
    // Row numbers follow the ranking, so ascending numbers mean that filtering has kept the best
    // names first.
    EXPECT_TRUE(std::is_sorted(result.rows.begin(), result.rows.end()));
    const Ranking unguarded = Rank(kCandidates, Family("山田", {"3", "5", ""}));
    const FilterResult all = FilterRanking(unguarded, male);
    EXPECT_EQ(all.avoided, 0u);
    // The same set without an avoid list yields exactly one more row, which ties the count of
    // avoided names to the rows actually removed.
    EXPECT_EQ(all.rows.size(), result.rows.size() + 1);

    // A name is avoided as soon as one of its characters is on the list. The mark that opens a
    // comment is not itself listed.
    EXPECT_TRUE(kAvoid.Contains("悪太郎"));
    EXPECT_TRUE(kAvoid.Contains("死"));
    EXPECT_FALSE(kAvoid.Contains("春人"));
    EXPECT_FALSE(kAvoid.Contains("#"));
    EXPECT_TRUE(AvoidList::Parse("\n # \n").Contains("#"));  // only a leading # opens a comment
    const AvoidList withMark = AvoidList::Parse("\xEF\xBB\xBF# 注釈\n悪\n");
    EXPECT_FALSE(withMark.Contains("注"));  // still a comment after a byte-order mark
    EXPECT_TRUE(withMark.Contains("悪"));
}

TEST(AvoidList, TheUsersFileReplacesTheShippedOne) {
    const test::TempDir config("kirobu-avoid");
    const std::string shipped = std::string(KIROBU_SOURCE_DIR) + "/data/";
    // The config directory is still empty here, so the shipped list is used.
    const Expected<AvoidList> standard = LoadAvoidList(config.path(), shipped);
    ASSERT_TRUE(standard.ok()) << standard.message();
    for (const char* name : {"悪太郎", "猿幸", "死", "鬼", "病"}) {
        EXPECT_TRUE(standard->Contains(name)) << name;
    }
    // Once this file exists the shipped characters no longer apply: 雷 is now avoided and 悪 is not.
    // The lists are not merged, so a user who wants to keep the shipped characters has to repeat
    // them.
    test::WriteFile(config.File("AvoidKanji.txt"), "# 自分の一覧\n雷\n");
    const Expected<AvoidList> own = LoadAvoidList(config.path(), shipped);
    ASSERT_TRUE(own.ok()) << own.message();
    EXPECT_TRUE(own->Contains("九雷"));
    EXPECT_FALSE(own->Contains("悪太郎"));
    const Expected<AvoidList> missing = LoadAvoidList("", config.path() + "none/");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("名前に使わない字のファイルを開けませんでした。"),
              std::string::npos);
}

TEST(ReadingPattern, AcceptsKanaWithAnOptionalTrailingStar) {
    EXPECT_FALSE(ParseReadingPattern("haruto").has_value());
    EXPECT_FALSE(ParseReadingPattern("はる人").has_value());
    EXPECT_FALSE(ParseReadingPattern("は*る").has_value());
    const ReadingPattern exact = *ParseReadingPattern("ハルト");
    EXPECT_EQ(exact.folded, "はると");
    EXPECT_FALSE(exact.prefix);
    EXPECT_EQ(CompositionReading(exact), "はると");
    // An empty pattern is stored as a prefix of no characters, which every reading begins with, so
    // an empty field filters nothing.
    const ReadingPattern any = *ParseReadingPattern("");
    EXPECT_EQ(any.folded, "");
    EXPECT_TRUE(any.prefix);
    // A prefix leaves the rest of the reading open, so there is no complete reading to build
    // spellings from and nothing is composed.
    EXPECT_EQ(CompositionReading(*ParseReadingPattern("はる＊")), "");
}

TEST(Columns, CellTextsAsTheWindowShowsThem) {
    EXPECT_EQ(GridText(13), "13(中吉)");
    EXPECT_EQ(GridText(9), "9(半凶)");
    // Numbers without a verdict, here 0 and 56, are shown bare, without parentheses.
    EXPECT_EQ(GridText(0), "0");
    EXPECT_EQ(GridText(56), "56");
    EXPECT_EQ(InyoName(InyoVerdict::None), "－");
    EXPECT_EQ(InyoName(InyoVerdict::HankyouHankichi), "半凶半吉配列");
    // The flag decides whether an unused character is left out or shown as a 0.
    EXPECT_EQ(StrokesText({9, 2, 0}, false), "9,2");
    EXPECT_EQ(StrokesText({9, 2, 0}, true), "9,2,0");

    // 山田 太郎 as the report's 本体 column shows it, and names of each source.
    const Ranking ranking = Rank(SetOf({MakeCandidate("太郎", "たろう", {4, 9, 0}),
                                        MakeCandidate("斂", "れん", {17, 0, 0}, BothBits, 0)},
                                       {{"た", "太", {4, 4}}, {"ろう", "朗", {10, 10}}}),
                                 Family("山田", {"3", "5", ""}), "たろう");
    // The name must be in the ranking, since the search result is dereferenced without a check.
    // Searching AllRows matters for 斂, which a default filter would hide.
    auto row = [&](std::string_view name) {
        const auto rows = AllRows(ranking);
        return *std::find_if(rows.begin(), rows.end(), [&](std::uint32_t r) {
            return ranking.CandidateOf(ranking.rows[r]).name == name;
        });
    };
    std::vector<std::string> cells;
    // Walks the columns in enum order, so the expected list below is in that order too. A new or
    // moved column has to be matched there.
    for (int c = 0; c < kCandidateColumnCount; ++c) {
        cells.push_back(CellText(ranking, row("太郎"), static_cast<CandidateColumn>(c)));
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"16", "太郎", "たろう", "4,9", "9(半凶)", "13(中吉)",
                                               "12(半凶)", "21(中吉)", "吉配列", "辞書"}));
    EXPECT_EQ(CellText(ranking, row("斂"), CandidateColumn::Source), "辞書（戸籍不可）");
    EXPECT_EQ(CellText(ranking, row("太朗"), CandidateColumn::Source), "組み合わせ");
}

TEST(Columns, SortingKeepsRankingOrderAmongEqualValues) {
    const Ranking ranking = Rank(kCandidates, Family("山田", {"3", "5", ""}));
    for (int c = 0; c < kCandidateColumnCount; ++c) {
        for (bool descending : {false, true}) {
            const auto column = static_cast<CandidateColumn>(c);
            SCOPED_TRACE(std::string(ColumnTitle(column)) + (descending ? " desc" : " asc"));
            std::vector<std::uint32_t> rows = AllRows(ranking);
            // Starting from the reversed order makes the check meaningful: a sort that was merely
            // stable would leave equal values in reverse. Ties must go back to ranking order in
            // both directions, so descending is not simply the ascending result turned round.
            std::reverse(rows.begin(), rows.end());
            SortRows(rows, ranking, column, descending);
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const auto a = CellText(ranking, rows[i - 1], column);
                const auto b = CellText(ranking, rows[i], column);
                if (a == b) {
                    EXPECT_LT(rows[i - 1], rows[i]);
                }
            }
        }
    }
    std::vector<std::uint32_t> byScore = AllRows(ranking);
    SortRows(byScore, ranking, CandidateColumn::Score, true);
    EXPECT_EQ(byScore, AllRows(ranking));  // score descending is the ranking itself
    std::vector<std::uint32_t> bySoukaku = AllRows(ranking);
    SortRows(bySoukaku, ranking, CandidateColumn::Soukaku, false);
    for (std::size_t i = 1; i < bySoukaku.size(); ++i) {
        // Compares the numbers and not the cell texts: as text, "13(中吉)" would come before
        // "9(半凶)".
        EXPECT_LE(ranking.JudgementOf(ranking.rows[bySoukaku[i - 1]]).Hontai().Soukaku,
                  ranking.JudgementOf(ranking.rows[bySoukaku[i]]).Hontai().Soukaku);
    }
}

}  // namespace
}  // namespace kirobu
