// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Cp932Table.inc"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv_open failed: ") + from + " -> " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of input as possible; advances input past what was consumed.
    // Returns 0 on success or the errno iconv reported.
    int Convert(std::string_view& input, std::string& output) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[256];
        while (!input.empty()) {
            char* in = const_cast<char*>(input.data());
            std::size_t inLeft = input.size();
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
            const int error = rc == static_cast<std::size_t>(-1) ? errno : 0;
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            input.remove_prefix(input.size() - inLeft);
            if (error == E2BIG) continue;
            if (error != 0) return error;
        }
        return 0;
    }

private:
    iconv_t cd_;
};

Converter& Decoder() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& Encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Encodes one character; empty when CP932 has no code for it.
std::string EncodeCharacter(std::string_view character) {
    std::string out;
    std::string_view input = character;
    if (Encoder().Convert(input, out) != 0 || !input.empty()) return {};
    return out;
}

// The code point of every valid one- and two-byte CP932 code, generated at build time from
// iconv, so that decoding costs a table lookup per character and no iconv at all. Every CP932
// character lies in the Basic Multilingual Plane, so 16 bits hold it, and the pairs are indexed
// densely by lead and trail byte: the table stays small enough for the cache.
class DecodeTable {
public:
    // Writes the UTF-8 of bytes to out, which has room for 3 bytes per input byte; gives the
    // bytes written, or nullopt at the first byte sequence the table does not know.
    static std::optional<std::size_t> Decode(std::string_view bytes, char* out) {
        char* const start = out;
        for (std::size_t i = 0; i < bytes.size();) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            if (first < 0x80) {
                // CP932's single bytes below 0x80 are ASCII: a run of them (the filling of a
                // field, most of a memo) is copied as it is.
                const std::size_t end = AsciiRunEnd(bytes, i + 1);
                std::memcpy(out, bytes.data() + i, end - i);
                out += end - i;
                i = end;
                continue;
            }
            char16_t codePoint = kCp932Single[first];
            if (IsLeadByte(first)) {
                if (i + 1 >= bytes.size()) return std::nullopt;
                codePoint = Pair(first, static_cast<unsigned char>(bytes[i + 1]));
                ++i;
            }
            if (codePoint == kUnknown) return std::nullopt;
            out = AppendUtf8(codePoint, out);
            ++i;
        }
        return static_cast<std::size_t>(out - start);
    }

private:
    // The end of the run of bytes below 0x80 from start on, tested eight at a time.
    static std::size_t AsciiRunEnd(std::string_view bytes, std::size_t start) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        std::size_t end = start;
        for (std::uint64_t word = 0; end + sizeof word <= bytes.size(); end += sizeof word) {
            std::memcpy(&word, bytes.data() + end, sizeof word);
            if ((word & kHighBits) != 0) break;
        }
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
        return end;
    }

    static constexpr char16_t kUnknown = 0xFFFF;  // not a character, so no CP932 code gives it
    static constexpr unsigned kFirstTrail = 0x40;
    static constexpr unsigned kLastTrail = 0xFC;
    static constexpr unsigned kTrails = kLastTrail - kFirstTrail + 1;

    // The lead bytes 0x81..0x9F and 0xE0..0xFC, numbered from 0 without the gap between them.
    static unsigned LeadIndex(unsigned lead) { return lead <= 0x9F ? lead - 0x81 : lead - 0xC1; }

    static char16_t Pair(unsigned lead, unsigned trail) {
        if (trail < kFirstTrail || trail > kLastTrail) return kUnknown;
        return kCp932Pairs[LeadIndex(lead) * kTrails + (trail - kFirstTrail)];
    }

    static char* AppendUtf8(char16_t codePoint, char* out) {
        if (codePoint < 0x80) {
            *out++ = static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
            *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
            *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        return out;
    }
};

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
    std::string out;
    DecodeCp932Into(bytes, out);
    return out;
}

void DecodeCp932Into(std::string_view bytes, std::string& out) {
    // A record's field fits the stack, so decoding it allocates at most the result.
    constexpr std::size_t kStackBytes = 256;
    std::array<char, kStackBytes * 3> stack;
    std::string heap;
    char* buffer = stack.data();
    if (bytes.size() > kStackBytes) {
        heap.resize(bytes.size() * 3);
        buffer = heap.data();
    }
    if (const std::optional<std::size_t> size = DecodeTable::Decode(bytes, buffer)) {
        out.assign(buffer, *size);
        return;
    }
    // Something that is not CP932: iconv decides, byte by byte, as below.
    out.clear();
    out.reserve(bytes.size() * 3 / 2);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        if (Decoder().Convert(rest, out) == 0) break;
        // rest starts with a sequence that is not CP932. A lead byte followed by a non-ASCII byte
        // is taken as one broken pair; otherwise only the one byte is replaced, so an ASCII byte
        // after a stray lead byte survives.
        const auto first = static_cast<unsigned char>(rest[0]);
        std::size_t skip = 1;
        if (IsLeadByte(first) && rest.size() >= 2 && static_cast<unsigned char>(rest[1]) >= 0x80) {
            skip = 2;
        }
        out.append(kReplacement);
        rest.remove_prefix(skip);
    }
}

Cp932Encoding EncodeCp932(std::string_view utf8) {
    Cp932Encoding result;
    std::string_view rest = utf8;
    if (Encoder().Convert(rest, result.bytes) == 0) return result;
    // Find the character that failed: the conversion stopped at its first byte.
    const std::size_t failedAt = utf8.size() - rest.size();
    std::size_t offset = 0;
    std::size_t index = 0;
    for (std::string_view character : SplitCharacters(utf8)) {
        if (offset + character.size() > failedAt) {
            result.badCharacter = std::string(character);
            result.badIndex = index;
            break;
        }
        offset += character.size();
        ++index;
    }
    result.ok = false;
    result.bytes.clear();
    return result;
}

std::size_t Cp932ByteLength(std::string_view utf8) {
    const Cp932Encoding whole = EncodeCp932(utf8);
    if (whole.ok) return whole.bytes.size();
    std::size_t length = 0;
    for (std::string_view character : SplitCharacters(utf8)) {
        const std::string bytes = EncodeCharacter(character);
        length += bytes.empty() ? 1 : bytes.size();
    }
    return length;
}

std::string FitCp932(std::string_view utf8, std::size_t width) {
    std::string field;
    field.reserve(width);
    for (std::string_view character : SplitCharacters(utf8)) {
        std::string bytes = EncodeCharacter(character);
        if (bytes.empty()) bytes.assign(1, '?');
        if (field.size() + bytes.size() > width) break;
        field += bytes;
    }
    field.resize(width, ' ');
    return field;
}

}  // namespace kirobu
