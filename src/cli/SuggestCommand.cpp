// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <memory>

#include "cli/CliCommands.h"
#include "cli/PersonOptions.h"
#include "cli/StrokeLayers.h"
#include "naming/CandidateColumns.h"
#include "naming/CandidateList.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"
#include "naming/ScoreBreakdown.h"
#include "person/ListItems.h"
#include "person/PersonLimits.h"
#include "strokes/FillStrokes.h"

namespace kirobu {
namespace {

// Ranks given names that suit a family name and writes them as tab-separated lines. RunSuggest
// settles the family name's strokes, checks them, parses the reading pattern, loads the candidates
// and the avoid list, then ranks, filters, cuts to --top and writes. A step that fails prints its
// reason and ends the run with 1 before any of the listing goes out. The rows are indexes into
// ranking.rows, whose entries lead to a candidate and to a judgement that several names may share,
// so the Ranking must stay alive and unchanged while they are written.
struct SuggestOptions {
    CLI::Option* strokesOption = nullptr;
    std::string sei;
    std::string sex;
    // Set before parsing, so without --age the first item of the list applies.
    std::string age{kAgeItems[0]};
    std::string strokes;  // up to three stroke-box texts separated by commas
    std::string reading;
    std::string contains;
    // Stays 0 when --length is not given; the option's own check starts at 1, so the two cases
    // cannot be confused.
    int length = 0;
    bool noKyo = false;
    bool anyKanji = false;
    bool unknownSex = false;
    bool explain = false;
    bool header = false;
    std::size_t top = 0;             // 0: every match
    StrokeCountingOptions counting;  // the family name's and the candidates' counting school
    DataDirOption dataDir;
};

// The family name as the main window would hold it: the typed strokes, or without --strokes
// what the new-entry auto-fill writes for the name, beyond the table too, as the candidates'
// counts are. False when the kanji data was needed and could not be read (the reason printed).
bool FamilyFromOptions(const SuggestOptions& options, const DataPaths& paths, FamilyFields& family,
                       CliContext& context) {
    family.sei = options.sei;
    family.ageIndex = IndexOfItem(kAgeItems, options.age);
    if (options.strokesOption->count() > 0) {
        const std::vector<std::string> texts = SplitAtCommas(options.strokes);
        // Fewer than three texts leave the remaining boxes as they were: "7,5" fills the first two
        // and does not touch the third.
        std::copy(texts.begin(), texts.end(), family.strokes.begin());
        return true;
    }
    const Expected<StrokeLayers> layers =
        LoadStrokeLayers(options.counting, {options.sei}, paths, context);
    if (!layers.ok()) return false;
    family.strokes = FillStrokes(options.sei, {"", "", ""}, layers->BeyondTable(), layers->school);
    return true;
}

std::string UpToThreeStrokeTexts(const std::string& text) {
    // The limit also protects FamilyFromOptions, which copies the split texts into the family's
    // stroke boxes without a check of its own.
    if (SplitAtCommas(text).size() <= kMaxPartCharacters) return {};
    return "姓の画数を3つまでコンマで区切って指定してください";
}

// The titles must follow the order in which AppendSuggestLine writes its columns; nothing else
// ties the two together.
constexpr std::string_view kHeaderLine = "点数\t名\t読み\t画数\t人格\t地格\t外格\t総格\t陰陽\t出典";

// 点数, 名, 読み, the three counts, 人格, 地格, 外格, 総格, 陰陽 and 出典, separated by tabs,
// appended to text with no string of its own per field.
void AppendSuggestLine(std::string& text, const Ranking& ranking, std::uint32_t row) {
    const RankedName& ranked = ranking.rows[row];
    const Candidate& candidate = ranking.CandidateOf(ranked);
    const NameJudgement& judgement = ranking.JudgementOf(ranked);
    const KakuLevel& level = judgement.Hontai();
    auto number = [&text](auto value) {
        // An integer of up to 64 bits takes at most 20 characters with its sign, so it fits and
        // the error from to_chars is not looked at.
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    };
    auto field = [&text](std::string_view value) {
        text += '\t';
        text += value;
    };
    // The score opens the line without a tab. The later columns put their tab in front, so the
    // line ends without one and the caller adds the line feed or more.
    number(judgement.score);
    field(candidate.name);
    field(candidate.reading);
    text += '\t';
    AppendStrokesText(text, StrokesOf(candidate, ranking.school), true);
    for (const auto value : {level.Jinkaku, level.Chikaku, level.Gaikaku, level.Soukaku}) {
        text += '\t';
        number(value);
    }
    field(InyoName(judgement.inyo[0]));
    field(SourceText(candidate));
}

CandidateFilter FilterFromOptions(const SuggestOptions& options, const ReadingPattern& reading) {
    CandidateFilter filter;
    filter.reading = reading;
    filter.contains = options.contains;
    filter.length = options.length;
    // --sex is required and its check admits the two items of the list, so an index other than 0
    // can be taken as female.
    filter.sex = IndexOfItem(kSexItems, options.sex) == 0 ? Sex::Male : Sex::Female;
    filter.avoidKyo = options.noKyo;
    filter.anyKanji = options.anyKanji;
    filter.unknownSex = options.unknownSex;
    return filter;
}

// The --explain lines of a row: its judgement's breakdown, indented, made once per judgement
// (rows of the same counts share one) and kept in explained.
const std::string& Explained(std::vector<std::string>& explained, const Ranking& ranking,
                             std::uint32_t row) {
    const RankedName& ranked = ranking.rows[row];
    // This is a reference into explained, so filling it stores the result. An empty string marks a
    // breakdown not made yet: if two rows share judgement 5, the first fills explained[5] and the
    // second gets it back as it is.
    std::string& lines = explained[ranked.judgement];
    if (lines.empty()) {
        for (const std::string& line : ScoreBreakdown(ranking.JudgementOf(ranked))) {
            lines += "  ";
            lines += line;
            lines += '\n';
        }
    }
    return lines;
}

// The listing is written in blocks of about this size, never built whole (18,000 lines for a
// sex alone, more with --explain).
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

void WriteSuggestions(std::ostream& out, const SuggestOptions& options, const Ranking& ranking,
                      const std::vector<std::uint32_t>& rows) {
    std::string text;
    // A row is added whole before the size is tested, so the text can pass 65536 bytes before it
    // is written. The further 16384 bytes are room for that overshoot.
    text.reserve(kBlockBytes + kBlockBytes / 4);
    if (options.header) {
        text += kHeaderLine;
        text += '\n';
    }
    // Without --explain this has no elements, and Explained, which indexes it by judgement, must
    // not be called.
    std::vector<std::string> explained(options.explain ? ranking.judgements.size() : 0);
    // Rows this far ahead are fetched while the present one is written.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With 20 rows, rows 16 to 19 are fetched while rows 0 to 3 are written; from then on the
        // test keeps the index from running past the end.
        if (i + kAhead < rows.size()) ranking.Prefetch(ranking.rows[rows[i + kAhead]]);
        const std::uint32_t row = rows[i];
        AppendSuggestLine(text, ranking, row);
        text += '\n';
        if (options.explain) text += Explained(explained, ranking, row);
        if (text.size() >= kBlockBytes) {
            out << text;
            text.clear();
        }
    }
    // Writes what the last full block left over: with no matching row that is the heading, or
    // nothing without --header.
    out << text << std::flush;
}

int RunSuggest(const SuggestOptions& options, CliContext& context) {
    const DataPaths paths = options.dataDir.Paths(context);
    FamilyFields fields;
    // LoadStrokeLayers has printed the reason and set the exit code, but the callback assigns this
    // function's result over it, so 1 has to be returned as well.
    if (!FamilyFromOptions(options, paths, fields, context)) return 1;
    const CheckResult family = CheckFamilyNameCounts(fields);
    if (family.error != InputError::None) {
        context.err << InputErrorMessage(family.error) << '\n' << family.reason << '\n';
        return 1;
    }
    const std::optional<ReadingPattern> reading = ParseReadingPattern(options.reading);
    if (!reading) {
        context.err << kReadingPatternMessage << '\n';
        return 1;
    }
    const CandidateLoad load = LoadCandidates(paths.readOnlyDir);
    const Expected<AvoidList> avoid = LoadAvoidList(paths.configDir, paths.readOnlyDir);
    // Both results are tested before they are dereferenced below. If both failed, the message
    // about the candidates is the one printed.
    for (const Status* status : {&load.status(), &avoid.status()}) {
        if (status->ok()) continue;
        context.err << status->message() << '\n';
        return 1;
    }
    const CandidateFilter filter = FilterFromOptions(options, *reading);
    const Ranking ranking =
        RankCandidatesFor(filter, *load, ComposeNames(**load, CompositionReading(*reading)),
                          family.values, *avoid, options.counting.school);
    std::vector<std::uint32_t> rows = FilterRanking(ranking, filter).rows;
    // The cut follows the filter, so --top 5 means five matching names. It keeps the front of the
    // list and so relies on the best rows coming first. The size test matters because resize would
    // also lengthen: 3 rows with --top 10 would gain seven zeros, which are repeats of row 0.
    if (options.top > 0 && rows.size() > options.top) rows.resize(options.top);
    WriteSuggestions(context.out, options, ranking, rows);
    return 0;
}

void AddSuggestOptions(CLI::App& command, CliContext& context) {
    auto options = std::make_shared<SuggestOptions>();
    command.add_option("--sei", options->sei, "姓")->required();
    AddItemOption(command, "--sex", options->sex, kSexItems, "性別")->required();
    AddItemOption(command, "--age", options->age, kAgeItems,
                  "年齢（既定は" + std::string(kAgeItems[0]) + "）");
    options->strokesOption =
        CheckValue(command.add_option("--strokes", options->strokes, "姓の画数欄（姓1,姓2,姓3）"),
                   UpToThreeStrokeTexts)
            ->type_name("S1,S2,S3");
    command.add_option("--reading", options->reading,
                       "読み（ひらがなかカタカナ。末尾が＊か*なら前方一致）");
    command.add_option("--contains", options->contains, "名に含む文字（すべて）");
    CheckValue(command.add_option("--length", options->length, "名の文字数"),
               WholeNumber(1, static_cast<long long>(kMaxPartCharacters), "名の文字数"));
    command.add_flag("--no-kyo", options->noKyo, "人格・地格・外格・総格に凶数のある名を除く");
    command.add_flag("--any-kanji", options->anyKanji, "戸籍に使えない字の名も含める");
    command.add_flag("--unknown-sex", options->unknownSex, "辞書に性別の記載がない名前も含める");
    command.add_flag("--explain", options->explain, "各行のあとに点数の内訳を書く");
    command.add_flag("--header", options->header, "最初に見出しの行を書く");
    // Zero is refused here, which leaves 0 in options.top free to mean that the option was not
    // given.
    CheckValue(command.add_option("--top", options->top, "上位 N 件だけ書く"),
               WholeNumber(1, 2147483647, "件数"));
    AddStrokeCountingOptions(command, options->counting);
    options->dataDir.AddTo(command, "名前の候補と漢字辞書のファイル", DataFiles::ReadOnly);
    command.callback([&context, options] { context.exitCode = RunSuggest(*options, context); });
}

}  // namespace

const CommandEntry kSuggestCommand{"suggest", "姓に合う名前の候補を点数の高い順にタブ区切りで書く",
                                   AddSuggestOptions};

}  // namespace kirobu
