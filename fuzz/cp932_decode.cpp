// Decoding arbitrary bytes must never fail and must give well-formed UTF-8 that the encoder and
// the field fitting accept without crashing.
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = kirobu::DecodeCp932(bytes);
    for (std::string_view character : kirobu::SplitCharacters(text)) {
        if (kirobu::EncodeCodePoint(kirobu::DecodeCodePoint(character)) != character) std::abort();
    }
    const kirobu::Cp932Encoding encoded = kirobu::EncodeCp932(text);
    if (!encoded.ok && encoded.badCharacter.empty()) std::abort();
    if (kirobu::FitCp932(text, 6).size() != 6) std::abort();
    if (kirobu::FitCp932(text, 52).size() != 52) std::abort();
    return 0;
}
