// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "divination/CheckInput.h"

namespace kirobu {

// Splits a fuzz input into `count` texts at 0x00 bytes; missing texts are empty and bytes after
// the last separator belong to the last text.
inline std::vector<std::string> SplitFuzzInput(const std::uint8_t* data, std::size_t size,
                                               std::size_t count) {
    std::vector<std::string> parts(count);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < count && !rest.empty(); ++i) {
        const std::size_t zero = i + 1 < count ? rest.find('\0') : std::string_view::npos;
        parts[i] = std::string(rest.substr(0, zero));
        rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
    }
    return parts;
}

// The window's fields from a fuzz input: two bytes for the combo indexes (each mapped to -1, 0
// or 1), then sei, mei and the six stroke texts separated by 0x00.
inline InputFields FieldsFromFuzzInput(const std::uint8_t* data, std::size_t size) {
    InputFields fields;
    if (size >= 2) {
        fields.sexIndex = data[0] % 3 - 1;
        fields.ageIndex = data[1] % 3 - 1;
        data += 2;
        size -= 2;
    }
    const auto parts = SplitFuzzInput(data, size, 8);
    fields.sei = parts[0];
    fields.mei = parts[1];
    for (std::size_t i = 0; i < 6; ++i) fields.strokes[i] = parts[i + 2];
    return fields;
}

}  // namespace kirobu
