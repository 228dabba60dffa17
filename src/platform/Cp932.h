// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Status.h"

namespace kirobu {

// Text in memory is UTF-8; files beside the program are CP932 (Windows Shift-JIS).

// Whether b is the first byte of a double-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Decodes CP932 bytes to UTF-8. Never fails: a byte sequence that is not CP932 becomes U+FFFD
// and decoding goes on with the next byte (or pair).
std::string DecodeCp932(std::string_view bytes);
// The same into out, replacing its text; its capacity is kept, so decoding field after field into
// one string allocates only when a text is longer than any before.
void DecodeCp932Into(std::string_view bytes, std::string& out);

// A text as CP932 bytes, or the first character CP932 cannot represent: callers name it in
// messages of their own.
struct Cp932Encoding {
    Status status;      // Fail: 「𠮷」は Shift-JIS（CP932）で表せない文字です。
    std::string bytes;  // the CP932 bytes; empty on failure
    std::string badCharacter;  // on failure: that character (UTF-8)
    std::size_t badIndex = 0;  // on failure: its index in characters
};

// Encodes UTF-8 text to CP932, or names the first character that CP932 cannot represent.
Cp932Encoding EncodeCp932(std::string_view utf8);

// The CP932 byte length of a text; a character CP932 cannot represent counts as one byte, as the
// "?" it would be written as.
std::size_t Cp932ByteLength(std::string_view utf8);

// The CP932 bytes of the text fitted into exactly `width` bytes: cut after the last whole
// character that fits (a double-byte character is never split), the rest filled with 0x20.
// Characters CP932 cannot represent are written as "?".
std::string FitCp932(std::string_view utf8, std::size_t width);

}  // namespace kirobu
