#include "strokes/StrokeLookup.h"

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

std::int16_t TableStrokes(char32_t character) {
    return GetKakusu(EncodeCodePoint(character));
}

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

StrokeCount Counted(std::int16_t strokes, StrokeSource source) {
    return strokes > 0 ? StrokeCount{strokes, source} : StrokeCount{};
}

// A character the table lacks; `before` is the count of the character before it (0 for none).
StrokeCount BeyondTable(char32_t character, std::int16_t before,
                        const KanjiDictionary& dictionary) {
    const bool repeat = kRepeatMarks.find(character) != std::u32string_view::npos;
    const bool voicedRepeat = kVoicedRepeatMarks.find(character) != std::u32string_view::npos;
    if (repeat || voicedRepeat) {
        if (before == 0) return {};
        return {static_cast<std::int16_t>(before + (voicedRepeat ? kDakutenStrokes : 0)),
                StrokeSource::Repeat};
    }
    if (const std::int16_t kana = KanaStrokes(character); kana > 0) {
        return {kana, StrokeSource::Kana};
    }
    return Counted(dictionary.Strokes(character), StrokeSource::Kanji);
}

}  // namespace

std::vector<StrokeCount> LookupStrokes(std::string_view namePart,
                                       const KanjiDictionary* beyondTable) {
    std::vector<StrokeCount> counts;
    for (std::string_view character : SplitCharacters(namePart)) {
        const std::int16_t table = GetKakusu(character);
        if (table > 0 || beyondTable == nullptr) {
            counts.push_back(Counted(table, StrokeSource::Table));
            continue;
        }
        const std::int16_t before = counts.empty() ? std::int16_t{0} : counts.back().strokes;
        counts.push_back(BeyondTable(DecodeCodePoint(character), before, *beyondTable));
    }
    return counts;
}

bool NeedsBeyondTable(std::string_view text) {
    for (std::string_view character : SplitCharacters(text)) {
        if (GetKakusu(character) == 0) return true;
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
        case StrokeSource::None:
            break;
    }
    return "なし";
}

}  // namespace kirobu
