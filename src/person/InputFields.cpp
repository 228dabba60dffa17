// SPDX-License-Identifier: GPL-3.0-or-later
#include "person/InputFields.h"

#include <string>

#include "platform/Utf8.h"

namespace kirobu {
namespace {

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

}  // namespace kirobu
