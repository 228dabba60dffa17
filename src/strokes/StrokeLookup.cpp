// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/StrokeLookup.h"

#include <array>
#include <optional>

#include "platform/Utf8.h"
#include "strokes/GetKakusu.h"
#include "strokes/StrokeGroup.h"

namespace kirobu {
namespace {

// Kana the table lacks, each with the table kana it is written from (code point i of one string
// pairs with code point i of the other).
constexpr std::u32string_view kSmallKana =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
constexpr std::u32string_view kSmallKanaFullSize =
    U"あいうえおつやゆよわかけアイウエオツヤユヨワカケクシストヌハヒフヘホムラリルレロ";
constexpr std::u32string_view kVoicedKana =
    U"がぎぐげござじずぜぞだぢづでどばびぶべぼゔガギグゲゴザジズゼゾダヂヅデドバビブベボヴヷヸヹヺ";
constexpr std::u32string_view kVoicedKanaBase =
    U"かきくけこさしすせそたちつてとはひふへほうカキクケコサシスセソタチツテトハヒフヘホウワヰヱヲ";
constexpr std::u32string_view kSemiVoicedKana = U"ぱぴぷぺぽパピプペポ";
constexpr std::u32string_view kSemiVoicedKanaBase = U"はひふへほハヒフヘホ";
static_assert(kSmallKana.size() == kSmallKanaFullSize.size());
static_assert(kVoicedKana.size() == kVoicedKanaBase.size());
static_assert(kSemiVoicedKana.size() == kSemiVoicedKanaBase.size());
constexpr int kDakutenStrokes = 2;
constexpr int kHandakutenStrokes = 1;

// Characters outside the table with a count of their own.
struct OwnCount {
    char32_t character;
    std::int16_t strokes;
};
constexpr OwnCount kOwnCounts[] = {
    {U'ー', 1}, {U'〆', 2}, {U'ゐ', 3}, {U'ゑ', 5}, {U'ヰ', 4}, {U'ヱ', 3},
};

// 々 ゝ ヽ repeat the character before; ゞ ヾ repeat it voiced.
constexpr std::u32string_view kRepeatMarks = U"々ゝヽ";
constexpr std::u32string_view kVoicedRepeatMarks = U"ゞヾ";

std::optional<char32_t> Paired(char32_t character, std::u32string_view from,
                               std::u32string_view to) {
    const std::size_t at = from.find(character);
    if (at == std::u32string_view::npos) return std::nullopt;
    return to[at];
}

// A kana the table lacks counted from the one it is written from; 0 when no rule applies.
std::int16_t KanaStrokes(char32_t character) {
    for (const OwnCount& own : kOwnCounts) {
        if (own.character == character) return own.strokes;
    }
    if (auto full = Paired(character, kSmallKana, kSmallKanaFullSize)) {
        return TableStrokes(*full);
    }
    if (auto base = Paired(character, kVoicedKana, kVoicedKanaBase)) {
        const std::int16_t baseStrokes =
            TableStrokes(*base) > 0 ? TableStrokes(*base) : KanaStrokes(*base);
        return static_cast<std::int16_t>(baseStrokes + kDakutenStrokes);
    }
    if (auto base = Paired(character, kSemiVoicedKana, kSemiVoicedKanaBase)) {
        return static_cast<std::int16_t>(TableStrokes(*base) + kHandakutenStrokes);
    }
    return 0;
}

// What the table and the rules say of one character. All of them lie in U+3000..U+9FFF; the
// kanji dictionary answers for the rest.
enum class Rule : std::uint8_t { None, Table, Kana, Repeat, VoicedRepeat };
struct RuleEntry {
    std::uint8_t strokes = 0;
    Rule rule = Rule::None;
};
constexpr char32_t kFirstRuled = 0x3000;
constexpr char32_t kRuledCount = 0xA000 - kFirstRuled;
using RuleIndexArray = std::array<RuleEntry, kRuledCount>;

// Built once in place, so that a lookup is one array read whatever the rule.
const RuleIndexArray& RuleIndex() {
    static const RuleIndexArray index = [] {
        RuleIndexArray entries{};
        auto add = [&entries](char32_t character, Rule rule, std::int16_t strokes) {
            RuleEntry& entry = entries.at(character - kFirstRuled);
            if (entry.rule == Rule::None) entry = {static_cast<std::uint8_t>(strokes), rule};
        };
        for (std::string_view group : StrokeGroup) {
            for (std::string_view character : SplitCharacters(group)) {
                const char32_t codePoint = DecodeCodePoint(character);
                add(codePoint, Rule::Table, TableStrokes(codePoint));
            }
        }
        for (std::u32string_view kana : {kSmallKana, kVoicedKana, kSemiVoicedKana}) {
            for (char32_t character : kana) add(character, Rule::Kana, KanaStrokes(character));
        }
        for (const OwnCount& own : kOwnCounts) add(own.character, Rule::Kana, own.strokes);
        for (char32_t mark : kRepeatMarks) add(mark, Rule::Repeat, 0);
        for (char32_t mark : kVoicedRepeatMarks) add(mark, Rule::VoicedRepeat, 0);
        return entries;
    }();
    return index;
}

StrokeCount Counted(std::int16_t strokes, StrokeSource source) {
    return strokes > 0 ? StrokeCount{strokes, source} : StrokeCount{};
}

// A character the table lacks; `before` is the count of the character before it (0 for none).
StrokeCount BeyondTable(char32_t character, const RuleEntry& entry, std::int16_t before,
                        const KanjiDictionary& dictionary) {
    switch (entry.rule) {
        case Rule::Kana:
            return Counted(entry.strokes, StrokeSource::Kana);
        case Rule::Repeat:
            return Counted(before, StrokeSource::Repeat);
        case Rule::VoicedRepeat:
            return before == 0 ? StrokeCount{}
                               : StrokeCount{static_cast<std::int16_t>(before + kDakutenStrokes),
                                             StrokeSource::Repeat};
        default:
            return Counted(dictionary.Strokes(character), StrokeSource::Kanji);
    }
}

// The modern count of one character; `before` is the count of the character before it.
StrokeCount ShinCount(char32_t codePoint, std::int16_t before, const KanjiDictionary* beyondTable) {
    const char32_t offset = codePoint - kFirstRuled;
    const RuleEntry entry = offset < kRuledCount ? RuleIndex()[offset] : RuleEntry{};
    if (entry.rule == Rule::Table || beyondTable == nullptr) {
        return Counted(entry.rule == Rule::Table ? entry.strokes : 0, StrokeSource::Table);
    }
    return BeyondTable(codePoint, entry, before, *beyondTable);
}

// The old-form count of a kanji that the data holds, else the modern count.
StrokeCount KyuCount(char32_t codePoint, std::int16_t before, const KanjiDictionary& dictionary) {
    const KyuEntry kyu = dictionary.Kyu(codePoint);
    if (kyu.strokes > 0) return {kyu.strokes, StrokeSource::Kyu};
    const StrokeCount modern = ShinCount(codePoint, before, &dictionary);
    if (kyu.undecided) return {modern.strokes, StrokeSource::KyuUndecided};
    return modern;
}

}  // namespace

std::vector<StrokeCount> LookupStrokes(std::string_view namePart,
                                       const KanjiDictionary* beyondTable, CountingSchool school) {
    const bool kyu =
        school == CountingSchool::Kyu && beyondTable != nullptr && beyondTable->HasKyu();
    const std::vector<std::string_view> characters = SplitCharacters(namePart);
    std::vector<StrokeCount> counts;
    counts.reserve(characters.size());
    for (std::string_view character : characters) {
        const char32_t codePoint = DecodeCodePoint(character);
        const std::int16_t before = counts.empty() ? std::int16_t{0} : counts.back().strokes;
        counts.push_back(kyu ? KyuCount(codePoint, before, *beyondTable)
                             : ShinCount(codePoint, before, beyondTable));
    }
    return counts;
}

bool NeedsBeyondTable(std::string_view text, CountingSchool school) {
    if (school == CountingSchool::Kyu) return !text.empty();
    for (std::string_view character : SplitCharacters(text)) {
        if (TableStrokes(DecodeCodePoint(character)) == 0) return true;
    }
    return false;
}

std::string_view StrokeSourceName(StrokeSource source) {
    switch (source) {
        case StrokeSource::Table:
            return "表";
        case StrokeSource::Kanji:
            return "漢字辞書";
        case StrokeSource::Kana:
            return "かな";
        case StrokeSource::Repeat:
            return "繰り返し";
        case StrokeSource::Kyu:
            return "旧字体・康熙字典";
        case StrokeSource::KyuUndecided:
            return "新字体（旧字体は未決）";
        case StrokeSource::None:
            break;
    }
    return "なし";
}

}  // namespace kirobu
