// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kirobu {

// Copies the text to out and gives the end, without a library call for each short text (a
// record's fields are a few bytes): words that may overlap each other, never reading outside
// the text.
inline char* CopyText(char* out, std::string_view text) {
    const char* in = text.data();
    const std::size_t n = text.size();
    const auto copy = [&](std::size_t at, auto word) {
        std::memcpy(&word, in + at, sizeof word);
        std::memcpy(out + at, &word, sizeof word);
    };
    if (n >= 8) {
        for (std::size_t at = 0; at + 8 < n; at += 8) copy(at, std::uint64_t{});
        copy(n - 8, std::uint64_t{});
    } else if (n >= 4) {
        copy(0, std::uint32_t{});
        copy(n - 4, std::uint32_t{});
    } else {
        for (std::size_t at = 0; at < n; ++at) out[at] = in[at];
    }
    return out + n;
}

}  // namespace kirobu
