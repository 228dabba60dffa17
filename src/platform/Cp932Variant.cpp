// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp932Variant.h"

#include <algorithm>
#include <iterator>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

struct VariantRow {
    char32_t source;
    char32_t variant;
};

constexpr VariantRow kVariants[] = {
#include "Cp932Variants.inc"
};

}  // namespace

std::string Cp932Variant(std::string_view character) {
    const char32_t source = DecodeCodePoint(character);
    const auto* row =
        std::lower_bound(std::begin(kVariants), std::end(kVariants), source,
                         [](const VariantRow& r, char32_t c) { return r.source < c; });
    if (row == std::end(kVariants) || row->source != source) return {};
    std::string variant = EncodeCodePoint(row->variant);
    // The table was made with Python's CP932; this program's own encoder has the last word.
    if (!EncodeCp932(variant).status.ok()) return {};
    return variant;
}

}  // namespace kirobu
