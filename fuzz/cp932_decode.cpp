// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding arbitrary bytes must never fail and must give well-formed UTF-8 that the encoder and
// the field fitting accept without crashing.
#include <cstdlib>

#include "person/PersonLimits.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = kirobu::DecodeCp932(bytes);
    for (std::string_view character : kirobu::SplitCharacters(text)) {
        if (kirobu::EncodeCodePoint(kirobu::DecodeCodePoint(character)) != character) std::abort();
    }
    const kirobu::Cp932Encoding encoded = kirobu::EncodeCp932(text);
    if (!encoded.status.ok() && encoded.badCharacter.empty()) std::abort();
    for (const std::size_t width : {kirobu::kNamePartBytes, kirobu::kMemoBytes}) {
        if (kirobu::FitCp932(text, width).size() != width) std::abort();
    }
    return 0;
}
