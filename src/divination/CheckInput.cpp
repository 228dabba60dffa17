#include "divination/CheckInput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "divination/ListItems.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsNameBlank(std::string_view character) {
    return character == " " || character == kIdeographicSpace;
}

// Removes ASCII and ideographic spaces at both ends.
std::string TrimName(std::string_view text) {
    const auto characters = SplitCharacters(text);
    std::size_t first = 0;
    std::size_t last = characters.size();
    while (first < last && IsNameBlank(characters[first])) ++first;
    while (last > first && IsNameBlank(characters[last - 1])) --last;
    std::string trimmed;
    for (std::size_t i = first; i < last; ++i) trimmed += characters[i];
    return trimmed;
}

bool IsValidNameLength(const std::string& name) {
    const std::size_t length = CharacterCount(name);
    return length >= 1 && length <= 3;
}

// A stroke box's characters with full-width digits, signs, point and space mapped to ASCII, so
// that text typed with the Japanese input method reads like the same text typed in ASCII.
std::string NarrowStrokeText(std::string_view text) {
    std::string narrow;
    for (std::string_view character : SplitCharacters(text)) {
        const char32_t codePoint = DecodeCodePoint(character);
        if (codePoint >= U'\uFF10' && codePoint <= U'\uFF19') {
            narrow += static_cast<char>('0' + (codePoint - U'\uFF10'));
        } else if (codePoint == U'\uFF0B') {
            narrow += '+';
        } else if (codePoint == U'\uFF0D' || codePoint == U'\u2212') {
            narrow += '-';
        } else if (codePoint == U'\uFF0E') {
            narrow += '.';
        } else if (codePoint == U'\u3000') {
            narrow += ' ';
        } else {
            narrow += character;
        }
    }
    return narrow;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the digits of a fraction (after the point) round the magnitude up, half to even.
bool RoundsUp(std::string_view fraction, long magnitude) {
    if (fraction.empty() || fraction[0] < '5') return false;
    if (fraction[0] > '5') return true;
    if (fraction.find_first_not_of('0', 1) != std::string_view::npos) return true;
    return magnitude % 2 != 0;
}

// The checks of one stroke box in order: field index, the lowest value allowed.
struct StrokeRule {
    std::size_t box;
    std::int16_t minimum;
};

constexpr std::int16_t kMaximumStrokes = 24;

}  // namespace

std::optional<std::int16_t> ReadStrokeBox(std::string_view text) {
    if (text.empty()) return std::int16_t{0};
    const std::string narrow = NarrowStrokeText(text);
    std::string_view rest = narrow;
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (char c : whole) {
        if (!IsDigit(c)) return std::nullopt;
    }
    for (char c : fraction) {
        if (!IsDigit(c)) return std::nullopt;
    }

    // Accumulate with a cap just above the 16-bit range so long digit runs cannot overflow.
    constexpr long cap = 40000;
    long magnitude = 0;
    for (char c : whole) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > cap) return std::nullopt;
    }
    if (RoundsUp(fraction, magnitude)) ++magnitude;
    const long value = negative ? -magnitude : magnitude;
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

CheckResult CheckInput(const InputFields& fields) {
    CheckResult result;
    InputValues& values = result.values;
    auto fail = [&result](InputError error) {
        result.error = error;
        return result;
    };

    values.Sei = TrimName(fields.sei);
    values.Mei = TrimName(fields.mei);
    if (!IsValidNameLength(values.Sei)) return fail(InputError::Name);
    if (!IsValidNameLength(values.Mei)) return fail(InputError::Name);

    std::int16_t* const targets[6] = {&values.S1, &values.S2, &values.S3,
                                      &values.M1, &values.M2, &values.M3};
    // The first character of either part must be present; the others may be 0 (absent).
    constexpr StrokeRule rules[6] = {{0, 1}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}};
    for (const StrokeRule& rule : rules) {
        const auto read = ReadStrokeBox(fields.strokes[rule.box]);
        if (!read) return fail(InputError::Strokes);
        *targets[rule.box] = *read;
        if (*read > kMaximumStrokes || *read < rule.minimum) return fail(InputError::Strokes);
    }
    if (values.S2 == 0 && values.S3 != 0) return fail(InputError::Strokes);
    if (values.M2 == 0 && values.M3 != 0) return fail(InputError::Strokes);

    if (fields.sexIndex < 0) return fail(InputError::Sex);
    if (fields.ageIndex < 0) return fail(InputError::Age);
    // Any selection past the first item counts as the second, 未成年.
    values.AgeCode = CodeOfIndex(std::min(fields.ageIndex, 1));
    return result;
}

std::string_view InputErrorMessage(InputError error) {
    switch (error) {
        case InputError::Name:
            return "姓名の入力が正しくありません";
        case InputError::Strokes:
            return "画数の入力が正しくありません";
        case InputError::Sex:
            return "性別の入力が正しくありません";
        case InputError::Age:
            return "年齢の入力が正しくありません";
        case InputError::None:
            break;
    }
    return {};
}

}  // namespace kirobu
