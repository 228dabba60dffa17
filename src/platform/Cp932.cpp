#include "platform/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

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

// The UTF-8 of every valid one- and two-byte CP932 code, asked of iconv once, so that decoding a
// whole database costs a table lookup per character instead of an iconv call per field.
class DecodeTable {
public:
    DecodeTable() {
        for (unsigned code = 0; code < 0x100; ++code) {
            if (!IsLeadByte(static_cast<unsigned char>(code))) Learn(code, 1);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) Learn(lead << 8 | trail, 2);
        }
    }

    // Appends the UTF-8 of bytes; false (out unspecified) at the first byte sequence the table
    // does not know.
    bool Decode(std::string_view bytes, std::string& out) const {
        for (std::size_t i = 0; i < bytes.size();) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            unsigned code = first;
            std::size_t length = 1;
            if (IsLeadByte(first)) {
                if (i + 1 >= bytes.size()) return false;
                code = (unsigned{first} << 8) | unsigned{static_cast<unsigned char>(bytes[i + 1])};
                length = 2;
            }
            const Entry& entry = entries_[code];
            if (entry.size == 0) return false;
            out.append(entry.utf8.data(), entry.size);
            i += length;
        }
        return true;
    }

private:
    struct Entry {
        std::array<char, 4> utf8{};
        std::uint8_t size = 0;  // 0: not a CP932 code
    };

    void Learn(unsigned code, std::size_t length) {
        const char bytes[2] = {static_cast<char>(length == 2 ? code >> 8 : code),
                               static_cast<char>(code & 0xFFu)};
        std::string_view input(length == 2 ? bytes : bytes + 1, length);
        std::string utf8;
        if (Decoder().Convert(input, utf8) != 0 || !input.empty() || utf8.empty() ||
            utf8.size() > 4) {
            return;
        }
        Entry& entry = entries_[code];
        std::copy(utf8.begin(), utf8.end(), entry.utf8.begin());
        entry.size = static_cast<std::uint8_t>(utf8.size());
    }

    std::array<Entry, 0x10000> entries_{};
};

const DecodeTable& Table() {
    static const DecodeTable table;
    return table;
}

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
    // CP932's single bytes below 0x80 are ASCII: the common all-ASCII field (a blank memo, the
    // filling of a name) needs no conversion.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    if (Table().Decode(bytes, out)) return out;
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
    return out;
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
