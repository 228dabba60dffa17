#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "divination/LuckClass.h"
#include "naming/CandidateColumns.h"
#include "naming/CandidateList.h"
#include "naming/FamilyName.h"
#include "naming/KanaFold.h"
#include "naming/Ranking.h"
#include "report/BuildReport.h"

namespace kirobu {
namespace {

const std::string kReadingDir = std::string(KIROBU_TEST_DATA_DIR) + "/report/";

Candidate Make(const char* name, const char* reading, std::array<std::int16_t, 3> strokes,
               std::uint8_t sexes = BothBits) {
    return {name, reading, FoldToHiragana(reading), strokes, sexes};
}

InputValues Family(const char* sei, std::array<const char*, 3> strokes, int ageIndex = 0) {
    const CheckResult checked =
        CheckFamilyName({sei, {strokes[0], strokes[1], strokes[2]}, ageIndex});
    EXPECT_EQ(checked.error, InputError::None);
    return checked.values;
}

// The score read off the report's own text: the 本体 column of 《画数の判定》 and the 本体 line
// of 《陰陽の判定》, with the points of the formula.
int ScoreFromReport(const std::string& report) {
    const std::map<std::string, int> luckPoints = {
        {"(大吉)", 3}, {"(中吉)", 2}, {"(半吉)", 1}, {"(半凶)", -2}, {"(大凶)", -4}};
    int score = 0;
    for (const char* label : {"外　格　", "天　格　", "人　格　", "地　格　", "総　格　",
                              "社会運　", "家庭運　", "内運Ａ　", "内運Ｂ　"}) {
        const std::size_t at = report.find(std::string("\r\n") + label);
        EXPECT_NE(at, std::string::npos) << label;
        const std::size_t from = at + 2 + std::string(label).size();
        std::string cell = report.substr(from, report.find("\r\n", from) - from);
        cell = cell.substr(cell.find_first_not_of(' '));
        cell = cell.substr(0, cell.find(' '));
        const std::size_t open = cell.find('(');
        if (open != std::string::npos)
            score += luckPoints.at(cell.substr(open, cell.find(')') - open + 1));
    }
    if (report.find("本体の陰陽の配列は吉配列です") != std::string::npos) score += 2;
    if (report.find("本体の陰陽の配列は半凶半吉配列です") != std::string::npos) score -= 1;
    if (report.find("本体の陰陽の配列は凶配列です") != std::string::npos) score -= 3;
    return score;
}

std::string ReportFor(const char* sei, std::array<const char*, 3> seiStrokes, const Candidate& mei,
                      int ageIndex) {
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
    // Level 0 of 山田 (3, 5) 太郎 (4, 9), adult: 天 8 中吉, 人 9 半凶, 地 13 中吉, 総 21 中吉,
    // 外 12 半凶, 社会 12 半凶, 家庭 18 中吉, 内Ａ 7 半吉, 内Ｂ 14 大凶: -1; o-o/e-o is 吉配列: +2.
    const NameJudgement judgement =
        JudgeName(WithGivenName(Family("山田", {"3", "5", ""}), Make("太郎", "たろう", {4, 9, 0})));
    EXPECT_EQ(judgement.score, 1);
    EXPECT_EQ(judgement.kyoGrids, 4);
    EXPECT_TRUE(judgement.kyoInMain);
    EXPECT_EQ(judgement.inyo, InyoVerdict::Kichi);
}

TEST(NameScore, EqualsTheScoreOfTheReportsOwnVerdicts) {
    struct Case {
        const char* sei;
        std::array<const char*, 3> strokes;
        Candidate mei;
        int ageIndex;
    };
    const Case cases[] = {
        {"山田", {"3", "5", ""}, Make("春人", "はると", {9, 2, 0}), 0},
        {"山田", {"3", "5", ""}, Make("波留人", "はると", {8, 10, 2}), 0},
        {"林", {"8", "", ""}, Make("翔", "しょう", {12, 0, 0}), 0},
        {"林", {"8", "", ""}, Make("翔", "しょう", {12, 0, 0}), 1},
        {"佐々木", {"7", "3", "4"}, Make("花子", "はなこ", {7, 3, 0}), 1},
        {"鈴木", {"13", "4", ""}, Make("一", "はじめ", {1, 0, 0}), 0},
        {"東", {"24", "", ""}, Make("鷹鷹鷹", "たか", {24, 24, 24}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sei) + c.mei.name + (c.ageIndex ? " 未成年" : " 成人"));
        const NameJudgement judgement =
            JudgeName(WithGivenName(Family(c.sei, c.strokes, c.ageIndex), c.mei));
        EXPECT_EQ(judgement.score, ScoreFromReport(ReportFor(c.sei, c.strokes, c.mei, c.ageIndex)));
    }
}

TEST(FamilyName, RefusesWithTheInputErrorsOfTheFamilyPart) {
    struct Case {
        FamilyFields family;
        InputError error;
    };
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
    const InputValues minor = CheckFamilyName({" 山田 ", {"3", "5", ""}, 1}).values;
    EXPECT_EQ(minor.Sei, "山田");
    EXPECT_EQ(minor.AgeCode, 2);
    EXPECT_EQ(minor.strokes[kM1], 0);
}

// A small list with both sexes, one to three characters, kana and kanji spellings.
const std::vector<Candidate> kCandidates = [] {
    std::vector<Candidate> list = {
        Make("春人", "はると", {9, 2, 0}, MaleBit),   Make("陽翔", "はると", {12, 12, 0}),
        Make("晴人", "はると", {12, 2, 0}),           Make("はると", "はると", {5, 1, 2}),
        Make("ハルト", "ハルト", {2, 2, 2}, MaleBit), Make("春子", "はるこ", {9, 3, 0}, FemaleBit),
        Make("翔", "しょう", {12, 0, 0}, MaleBit),    Make("大翔", "ひろと", {3, 12, 0}),
        Make("花", "はな", {7, 0, 0}, FemaleBit),     Make("春花", "はるか", {9, 7, 0}, FemaleBit),
    };
    std::sort(list.begin(), list.end(), NameOrderLess);
    return list;
}();

std::vector<std::string> Names(const Ranking& ranking, const std::vector<std::uint32_t>& rows) {
    std::vector<std::string> names;
    for (std::uint32_t row : rows) names.push_back(kCandidates[ranking.rows[row].candidate].name);
    return names;
}

std::vector<std::uint32_t> AllRows(const Ranking& ranking) {
    return FilterRanking(ranking, kCandidates, {});
}

TEST(Ranking, OrdersByScoreThenFewerKyoGridsThenReadingThenSpelling) {
    const Ranking ranking = RankCandidates(kCandidates, Family("山田", {"3", "5", ""}));
    ASSERT_EQ(ranking.rows.size(), kCandidates.size());
    for (std::size_t i = 1; i < ranking.rows.size(); ++i) {
        const RankedName& a = ranking.rows[i - 1];
        const RankedName& b = ranking.rows[i];
        const NameJudgement& ja = ranking.judgements[a.judgement];
        const NameJudgement& jb = ranking.judgements[b.judgement];
        const Candidate& ca = kCandidates[a.candidate];
        const Candidate& cb = kCandidates[b.candidate];
        SCOPED_TRACE(ca.name + " before " + cb.name);
        ASSERT_GE(ja.score, jb.score);
        if (ja.score != jb.score) continue;
        ASSERT_LE(ja.kyoGrids, jb.kyoGrids);
        if (ja.kyoGrids != jb.kyoGrids) continue;
        EXPECT_TRUE(NameOrderLess(ca, cb));
    }
    // Each row's judgement is that of its own strokes, shared by equal triples.
    for (const RankedName& row : ranking.rows) {
        const NameJudgement direct =
            JudgeName(WithGivenName(ranking.family, kCandidates[row.candidate]));
        EXPECT_EQ(ranking.judgements[row.judgement].score, direct.score);
        EXPECT_EQ(ranking.judgements[row.judgement].hontai, direct.hontai);
    }
    EXPECT_EQ(ranking.judgements.size(), kCandidates.size());  // no two triples alike here
}

TEST(Ranking, EqualScoresAndKyoCountsFallBackToReadingThenSpelling) {
    // Identical strokes give identical judgements, so only the names decide.
    std::vector<Candidate> same = {
        Make("春人", "はると", {9, 2, 0}), Make("治人", "はると", {9, 2, 0}),
        Make("ハル", "あき", {9, 2, 0}), Make("秋人", "あきと", {9, 2, 0})};
    std::sort(same.begin(), same.end(), NameOrderLess);
    const Ranking ranking = RankCandidates(same, Family("山田", {"3", "5", ""}));
    EXPECT_EQ(ranking.judgements.size(), 1u);
    std::vector<std::string> order;
    for (const RankedName& row : ranking.rows) order.push_back(same[row.candidate].name);
    // あき < あきと < はると; 春 (U+6625) before 治 (U+6CBB).
    EXPECT_EQ(order, (std::vector<std::string>{"ハル", "秋人", "春人", "治人"}));
}

TEST(Filter, EachFilterKeepsOnlyWhatItNames) {
    const Ranking ranking = RankCandidates(kCandidates, Family("山田", {"3", "5", ""}));
    auto filtered = [&](const CandidateFilter& filter) {
        std::vector<std::string> names =
            Names(ranking, FilterRanking(ranking, kCandidates, filter));
        std::sort(names.begin(), names.end());
        return names;
    };
    auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    auto reading = [](const char* text) {
        CandidateFilter filter;
        filter.reading = *ParseReadingPattern(text);
        return filter;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(filtered(reading("はると")), sorted({"ハルト", "はると", "晴人", "春人", "陽翔"}));
    EXPECT_EQ(filtered(reading("ハルト")), filtered(reading("はると")));
    EXPECT_EQ(filtered(reading("　はると ")), filtered(reading("はると")));
    EXPECT_EQ(filtered(reading("はる")), Names{});
    EXPECT_EQ(filtered(reading("はる*")),
              sorted({"ハルト", "はると", "晴人", "春人", "春子", "春花", "陽翔"}));
    EXPECT_EQ(filtered(reading("ハル＊")), filtered(reading("はる*")));
    EXPECT_EQ(filtered(reading("＊")).size(), kCandidates.size());

    CandidateFilter contains;
    contains.contains = "春 人";
    EXPECT_EQ(filtered(contains), sorted({"春人"}));
    contains.contains = "翔";
    EXPECT_EQ(filtered(contains), sorted({"大翔", "翔", "陽翔"}));

    CandidateFilter length;
    length.length = 1;
    EXPECT_EQ(filtered(length), sorted({"花", "翔"}));
    length.length = 3;
    EXPECT_EQ(filtered(length), sorted({"ハルト", "はると"}));

    CandidateFilter male;
    male.sex = Sex::Male;
    EXPECT_EQ(filtered(male), sorted({"ハルト", "はると", "大翔", "晴人", "春人", "翔", "陽翔"}));
    CandidateFilter female;
    female.sex = Sex::Female;
    EXPECT_EQ(filtered(female), sorted({"はると", "大翔", "晴人", "春子", "春花", "花", "陽翔"}));

    CandidateFilter avoid;
    avoid.avoidKyo = true;
    for (const std::string& name : filtered(avoid)) {
        const auto found = std::find_if(kCandidates.begin(), kCandidates.end(),
                                        [&](const Candidate& c) { return c.name == name; });
        const KakuLevel level = JudgeName(WithGivenName(ranking.family, *found)).hontai;
        SCOPED_TRACE(name);
        for (std::int16_t grid : {level.Jinkaku, level.Chikaku, level.Gaikaku, level.Soukaku}) {
            EXPECT_FALSE(KyoNumber(grid));
        }
    }
    EXPECT_LT(filtered(avoid).size(), kCandidates.size());
    EXPECT_GT(filtered(avoid).size(), 0u);

    CandidateFilter combined = reading("はる*");
    combined.sex = Sex::Female;
    combined.length = 2;
    EXPECT_EQ(filtered(combined), sorted({"晴人", "春子", "春花", "陽翔"}));
}

TEST(Filter, KeepsRankingOrder) {
    const Ranking ranking = RankCandidates(kCandidates, Family("山田", {"3", "5", ""}));
    CandidateFilter male;
    male.sex = Sex::Male;
    const std::vector<std::uint32_t> rows = FilterRanking(ranking, kCandidates, male);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
}

TEST(ReadingPattern, AcceptsKanaWithAnOptionalTrailingStar) {
    EXPECT_FALSE(ParseReadingPattern("haruto").has_value());
    EXPECT_FALSE(ParseReadingPattern("はる人").has_value());
    EXPECT_FALSE(ParseReadingPattern("は*る").has_value());
    const ReadingPattern exact = *ParseReadingPattern("ハルト");
    EXPECT_EQ(exact.folded, "はると");
    EXPECT_FALSE(exact.prefix);
    const ReadingPattern any = *ParseReadingPattern("");
    EXPECT_EQ(any.folded, "");
    EXPECT_TRUE(any.prefix);
}

TEST(Columns, CellTextsAsTheWindowShowsThem) {
    EXPECT_EQ(GridText(13), "13(中吉)");
    EXPECT_EQ(GridText(9), "9(半凶)");
    EXPECT_EQ(GridText(0), "0");
    EXPECT_EQ(GridText(56), "56");
    EXPECT_EQ(InyoName(InyoVerdict::None), "－");
    EXPECT_EQ(InyoName(InyoVerdict::HankyouHankichi), "半凶半吉配列");
    EXPECT_EQ(StrokesText({9, 2, 0}, false), "9,2");
    EXPECT_EQ(StrokesText({9, 2, 0}, true), "9,2,0");

    // 山田 太郎 as the report's 本体 column shows it.
    const std::vector<Candidate> one = {Make("太郎", "たろう", {4, 9, 0})};
    const Ranking ranking = RankCandidates(one, Family("山田", {"3", "5", ""}));
    std::vector<std::string> cells;
    for (int c = 0; c < kCandidateColumnCount; ++c) {
        cells.push_back(CellText(ranking, one, 0, static_cast<CandidateColumn>(c)));
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"1", "太郎", "たろう", "4,9", "9(半凶)", "13(中吉)",
                                               "12(半凶)", "21(中吉)", "吉配列"}));
}

TEST(Columns, SortingKeepsRankingOrderAmongEqualValues) {
    const Ranking ranking = RankCandidates(kCandidates, Family("山田", {"3", "5", ""}));
    for (int c = 0; c < kCandidateColumnCount; ++c) {
        for (bool descending : {false, true}) {
            const auto column = static_cast<CandidateColumn>(c);
            SCOPED_TRACE(std::string(ColumnTitle(column)) + (descending ? " desc" : " asc"));
            std::vector<std::uint32_t> rows = AllRows(ranking);
            std::reverse(rows.begin(), rows.end());
            SortRows(rows, ranking, kCandidates, column, descending);
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const auto a = CellText(ranking, kCandidates, rows[i - 1], column);
                const auto b = CellText(ranking, kCandidates, rows[i], column);
                if (a == b) {
                    EXPECT_LT(rows[i - 1], rows[i]);
                }
            }
        }
    }
    std::vector<std::uint32_t> byScore = AllRows(ranking);
    SortRows(byScore, ranking, kCandidates, CandidateColumn::Score, true);
    EXPECT_EQ(byScore, AllRows(ranking));  // score descending is the ranking itself
    std::vector<std::uint32_t> bySoukaku = AllRows(ranking);
    SortRows(bySoukaku, ranking, kCandidates, CandidateColumn::Soukaku, false);
    for (std::size_t i = 1; i < bySoukaku.size(); ++i) {
        EXPECT_LE(ranking.judgements[ranking.rows[bySoukaku[i - 1]].judgement].hontai.Soukaku,
                  ranking.judgements[ranking.rows[bySoukaku[i]].judgement].hontai.Soukaku);
    }
}

}  // namespace
}  // namespace kirobu
