#include "cli/RecordLine.h"

#include "person/ListItems.h"

namespace kirobu {
namespace {

std::string HexEscape(const char* prefix, unsigned value, int digits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(prefix);
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xFU];
    return out;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            out += HexEscape("\\x", c, 2);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += HexEscape("\\u", static_cast<unsigned char>(text[++i]), 4);
        } else {
            out += text[i];
        }
    }
    return out;
}

void WriteRecordLine(std::ostream& out, int n, const NameRecord& r) {
    out << n << '\t' << Escaped(TrimTrailingSpaces(r.姓)) << '\t'
        << Escaped(TrimTrailingSpaces(r.名));
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        out << (slot == 0 ? '\t' : ',') << r.strokes[slot];
    }
    out << '\t' << ItemOfCode(kSexItems, r.性別) << '\t' << ItemOfCode(kAgeItems, r.年齢) << '\t'
        << Escaped(TrimSpaces(r.備考)) << '\n';
}

}  // namespace kirobu
