// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RecordLine.h"

#include <charconv>

#include "person/ListItems.h"

namespace kirobu {
namespace {

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xFU];
}

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '\\' || c == 0xC2;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain text, nearly all of a field, goes over in one piece.
        std::size_t plain = i;
        while (plain < text.size() && !NeedsEscape(static_cast<unsigned char>(text[plain]))) {
            ++plain;
        }
        out.append(text.substr(i, plain - i));
        if (plain == text.size()) return;
        i = plain;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            AppendHex(out, "\\x", c, 2);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            AppendHex(out, "\\u", static_cast<unsigned char>(text[++i]), 4);
        } else {
            out += text[i];
        }
    }
}

void AppendNumber(std::string& out, int value) {
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

void AppendRecordLine(std::string& out, int n, const NameRecord& r) {
    AppendNumber(out, n);
    out += '\t';
    AppendEscaped(out, TrimTrailingSpaces(r.姓));
    out += '\t';
    AppendEscaped(out, TrimTrailingSpaces(r.名));
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        out += slot == 0 ? '\t' : ',';
        AppendNumber(out, r.strokes[slot]);
    }
    out += '\t';
    out += ItemOfCode(kSexItems, r.性別);
    out += '\t';
    out += ItemOfCode(kAgeItems, r.年齢);
    out += '\t';
    AppendEscaped(out, TrimSpaces(r.備考));
    out += '\n';
}

}  // namespace kirobu
