// SPDX-License-Identifier: GPL-3.0-or-later
#include "strokes/StrokeLookup.h"

#include <algorithm>
#include <optional>

#include "platform/Utf8.h"
#include "strokes/GetKakusu.h"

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

// Which rule counts a character the table lacks; the kanji dictionary answers for the others.
enum class Rule : std::uint8_t { None, Kana, Repeat, VoicedRepeat };

bool Holds(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

Rule RuleFor(char32_t character) {
    const bool ownCount =
        std::any_of(std::begin(kOwnCounts), std::end(kOwnCounts),
                    [character](const OwnCount& own) { return own.character == character; });
    if (ownCount || Holds(kSmallKana, character) || Holds(kVoicedKana, character) ||
        Holds(kSemiVoicedKana, character)) {
        return Rule::Kana;
    }
    if (Holds(kRepeatMarks, character)) return Rule::Repeat;
    if (Holds(kVoicedRepeatMarks, character)) return Rule::VoicedRepeat;
    return Rule::None;
}

StrokeCount Counted(std::int16_t strokes, StrokeSource source) {
    return strokes > 0 ? StrokeCount{strokes, source} : StrokeCount{};
}

// A character the table lacks; `before` is the count of the character before it (0 for none).
StrokeCount BeyondTable(char32_t character, std::int16_t before,
                        const KanjiDictionary& dictionary) {
    switch (RuleFor(character)) {
        case Rule::Kana:
            return Counted(KanaStrokes(character), StrokeSource::Kana);
        case Rule::Repeat:
            return Counted(before, StrokeSource::Repeat);
        case Rule::VoicedRepeat:
            return before == 0 ? StrokeCount{}
                               : StrokeCount{static_cast<std::int16_t>(before + kDakutenStrokes),
                                             StrokeSource::Repeat};
        case Rule::None:
            break;
    }
    return Counted(dictionary.Strokes(character), StrokeSource::Kanji);
}

// The modern count of one character; `before` is the count of the character before it.
StrokeCount ShinCount(char32_t codePoint, std::int16_t before, const KanjiDictionary* beyondTable) {
    const std::int16_t table = TableStrokes(codePoint);
    if (table > 0 || beyondTable == nullptr) return Counted(table, StrokeSource::Table);
    return BeyondTable(codePoint, before, *beyondTable);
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
