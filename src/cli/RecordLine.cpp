// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RecordLine.h"

#include <array>
#include <charconv>

#include "person/ListItems.h"
#include "platform/CopyText.h"

namespace kirobu {
namespace {

// What each byte of a text becomes: 0 for itself, else the kind of escape. 0xC2 is the lead
// byte of the C1 controls, which are escaped only when the next byte makes one of them.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> escapes{};
    for (unsigned c = 0; c < 0x20; ++c) escapes[c] = 'x';
    escapes[0x7F] = 'x';
    escapes['\t'] = 't';
    escapes['\r'] = 'n';
    escapes['\n'] = 'n';
    escapes['\\'] = '\\';
    escapes[0xC2] = 'u';
    return escapes;
}();

// The most one byte of a text can become: a control character's "\xHH".
constexpr std::size_t kMaxEscapedBytes = 4;

char* WriteEscape(char* out, char kind, unsigned value, int digits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *out++ = '\\';
    *out++ = kind;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        *out++ = kHex[(value >> shift) & 0xFU];
    return out;
}

// Writes the text escaped at out, which has room for kMaxEscapedBytes per byte; gives the end.
char* WriteEscaped(char* out, std::string_view text) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = in + text.size();
    while (in < end) {
        // Plain text, nearly all of a field, goes over in one piece.
        const unsigned char* plain = in;
        while (plain < end && kEscapes[*plain] == 0) ++plain;
        out = CopyText(out,
                       {reinterpret_cast<const char*>(in), static_cast<std::size_t>(plain - in)});
        if (plain == end) break;
        in = plain;
        const unsigned char c = *in++;
        switch (kEscapes[c]) {
            case 'n':
                if (c == '\r' && in < end && *in == '\n') ++in;
                out = WriteEscape(out, 'n', 0, 0);
                break;
            case 't':
                out = WriteEscape(out, 't', 0, 0);
                break;
            case '\\':
                out = WriteEscape(out, '\\', 0, 0);
                break;
            case 'x':
                out = WriteEscape(out, 'x', c, 2);
                break;
            default:  // 0xC2
                if (in < end && *in >= 0x80 && *in <= 0x9F) {
                    out = WriteEscape(out, 'u', *in++, 4);
                } else {
                    *out++ = static_cast<char>(c);
                }
        }
    }
    return out;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out(kMaxEscapedBytes * text.size(), '\0');
    out.resize(static_cast<std::size_t>(WriteEscaped(out.data(), text) - out.data()));
    return out;
}

// The line is written straight into out, which first grows by the most it can take.
void AppendRecordLine(std::string& out, int n, const NameRecord& r) {
    const std::string_view texts[] = {TrimTrailingSpaces(r.姓), TrimTrailingSpaces(r.名),
                                      TrimSpaces(r.備考)};
    const std::string_view sex = ItemOfCode(kSexItems, r.性別);
    const std::string_view age = ItemOfCode(kAgeItems, r.年齢);
    constexpr std::size_t kNumberBytes = 11;                                   // "-2147483648"
    constexpr std::size_t kFixedBytes = (1 + kSlotCount) * kNumberBytes + 12;  // and separators
    const std::size_t start = out.size();
    out.resize(start + kFixedBytes + sex.size() + age.size() +
               kMaxEscapedBytes * (texts[0].size() + texts[1].size() + texts[2].size()));
    char* p = out.data() + start;
    const auto number = [&p](int value) { p = std::to_chars(p, p + kNumberBytes, value).ptr; };
    const auto text = [&p](std::string_view value) { p = CopyText(p, value); };
    number(n);
    *p++ = '\t';
    p = WriteEscaped(p, texts[0]);
    *p++ = '\t';
    p = WriteEscaped(p, texts[1]);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        *p++ = slot == 0 ? '\t' : ',';
        number(r.strokes[slot]);
    }
    *p++ = '\t';
    text(sex);
    *p++ = '\t';
    text(age);
    *p++ = '\t';
    p = WriteEscaped(p, texts[2]);
    *p++ = '\n';
    out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace kirobu
