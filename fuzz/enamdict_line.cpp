// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as ENAMDICT: decoding and reading each line must not crash, and an entry has a
// headword, a reading and no sex bits beyond male and female.
#include <cstdlib>
#include <string_view>

#include "Enamdict.h"
#include "naming/Candidate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        kirobu::DecodeEucJp(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const auto entry = kirobu::ParseEnamdictLine(rest.substr(0, end));
        if (entry && (entry->headword.empty() || entry->reading.empty() ||
                      (entry->sexes & ~(kirobu::BothBits | kirobu::UnknownSexBit)) != 0)) {
            std::abort();
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return 0;
}
