// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Cp932Table.inc"
#include "platform/CopyText.h"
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

// Encodes one character; empty when CP932 has no code for it.
std::string EncodeCharacter(std::string_view character) {
    std::string out;
    std::string_view input = character;
    if (Encoder().Convert(input, out) != 0 || !input.empty()) return {};
    return out;
}

// An entry: a character's UTF-8 bytes in their order from the lowest byte up, and their count
// in the top byte. 0 is no character (U+0000 still has its count 1).
constexpr std::uint32_t kUnknown = 0;
constexpr char16_t kNoCode = 0xFFFF;  // the generated table's mark for no character

constexpr std::uint32_t Utf8Entry(char16_t code) {
    const std::uint32_t c = code;
    if (code == kNoCode) return kUnknown;
    if (c < 0x80) return c | 1u << 24;
    if (c < 0x800) return (0xC0 | c >> 6) | (0x80 | (c & 0x3F)) << 8 | 2u << 24;
    return (0xE0 | c >> 12) | (0x80 | ((c >> 6) & 0x3F)) << 8 | (0x80 | (c & 0x3F)) << 16 |
           3u << 24;
}

template <std::size_t N>
constexpr std::array<std::uint32_t, N> Utf8Entries(const char16_t (&codes)[N]) {
    std::array<std::uint32_t, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = Utf8Entry(codes[i]);
    return entries;
}

constexpr auto kSingleUtf8 = Utf8Entries(kCp932Single);
constexpr auto kPairsUtf8 = Utf8Entries(kCp932Pairs);

// The code point of every valid one- and two-byte CP932 code comes from a table generated at
// build time from iconv, so that decoding needs no iconv at all. At compile time each code point
// becomes its UTF-8 bytes, so that decoding a character is one lookup and one store.
class DecodeTable {
public:
    // Writes the UTF-8 of bytes to out, which has room for 3 bytes per input byte and 8 more;
    // gives the end of what was written, or nullptr at the first byte sequence the table does
    // not know.
    static char* Decode(std::string_view bytes, char* out) {
        const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
        const unsigned char* const end = in + bytes.size();
        while (in < end) {
            const unsigned first = *in;
            if (first < 0x80) {
                // CP932's single bytes below 0x80 are ASCII: a run of them (the filling of a
                // field, most of a memo) is copied eight bytes at a time.
                CopyAscii(in, end, out);
                continue;
            }
            std::uint32_t entry;
            if (IsCp932LeadByte(static_cast<unsigned char>(first))) {
                if (end - in < 2) return nullptr;
                entry = Pair(first, in[1]);
                in += 2;
            } else {
                entry = kSingleUtf8[first];
                ++in;
            }
            if (entry == kUnknown) return nullptr;
            Store(entry, out);
            out += entry >> 24;
        }
        return out;
    }

private:
    static constexpr unsigned kFirstTrail = 0x40;
    static constexpr unsigned kLastTrail = 0xFC;
    static constexpr unsigned kTrails = kLastTrail - kFirstTrail + 1;

    // The lead bytes 0x81..0x9F and 0xE0..0xFC, numbered from 0 without the gap between them.
    static unsigned LeadIndex(unsigned lead) { return lead <= 0x9F ? lead - 0x81 : lead - 0xC1; }

    static std::uint32_t Pair(unsigned lead, unsigned trail) {
        if (trail < kFirstTrail || trail > kLastTrail) return kUnknown;
        return kPairsUtf8[LeadIndex(lead) * kTrails + (trail - kFirstTrail)];
    }

    // Writes all four bytes of the entry; the caller advances by its count only.
    static void Store(std::uint32_t entry, char* out) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, &entry, sizeof entry);
        } else {
            out[0] = static_cast<char>(entry & 0xFF);
            out[1] = static_cast<char>(entry >> 8 & 0xFF);
            out[2] = static_cast<char>(entry >> 16 & 0xFF);
        }
    }

    // Copies the run of bytes below 0x80 at in (which starts with one), advancing both.
    static void CopyAscii(const unsigned char*& in, const unsigned char* end, char*& out) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        std::uint64_t word;
        while (end - in >= static_cast<std::ptrdiff_t>(sizeof word)) {
            std::memcpy(&word, in, sizeof word);
            if ((word & kHighBits) != 0) break;
            std::memcpy(out, &word, sizeof word);
            in += sizeof word;
            out += sizeof word;
        }
        while (in < end && *in < 0x80) *out++ = static_cast<char>(*in++);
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
    constexpr std::size_t kSlack = 8;  // room for DecodeTable's whole-word stores
    std::array<char, kStackBytes * 3 + kSlack> stack;
    std::string heap;
    char* buffer = stack.data();
    if (bytes.size() > kStackBytes) {
        heap.resize(bytes.size() * 3 + kSlack);
        buffer = heap.data();
    }
    if (const char* end = DecodeTable::Decode(bytes, buffer)) {
        // resize and a short copy: assign's general path (and its memmove call) costs more than
        // the decoding of a name.
        out.resize(static_cast<std::size_t>(end - buffer));
        CopyText(out.data(), {buffer, out.size()});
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
        if (IsCp932LeadByte(first) && rest.size() >= 2 &&
            static_cast<unsigned char>(rest[1]) >= 0x80) {
            skip = 2;
        }
        out.append(kReplacement);
        rest.remove_prefix(skip);
    }
}

Cp932Encoding EncodeCp932(std::string_view utf8) {
    std::string bytes;
    std::string_view rest = utf8;
    if (Encoder().Convert(rest, bytes) == 0) return {Status::Ok(), std::move(bytes), {}, 0};
    // Find the character that failed: the conversion stopped at its first byte.
    const std::size_t failedAt = utf8.size() - rest.size();
    std::size_t offset = 0;
    std::size_t index = 0;
    std::string_view bad;
    std::size_t badIndex = 0;
    for (std::string_view character : SplitCharacters(utf8)) {
        if (offset + character.size() > failedAt) {
            bad = character;
            badIndex = index;
            break;
        }
        offset += character.size();
        ++index;
    }
    return {Status::Fail("「" + std::string(bad) + "」は Shift-JIS（CP932）で表せない文字です。"),
            {},
            std::string(bad),
            badIndex};
}

std::size_t Cp932ByteLength(std::string_view utf8) {
    const Cp932Encoding whole = EncodeCp932(utf8);
    if (whole.status.ok()) return whole.bytes.size();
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
