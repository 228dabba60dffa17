// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CrLf.h"

namespace kirobu {
namespace {

// Both public conversions share this single left-to-right pass, which writes lineEnd for a break
// and copies other bytes unchanged.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += lineEnd;
            // Skipping the LF of a pair makes "a\r\n\nb" two breaks, not three.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string ToCrLfLineEnds(std::string_view text) {
    return WithLineEnds(text, CrLf);
}

std::string ToLfLineEnds(std::string_view text) {
    return WithLineEnds(text, "\n");
}

}  // namespace kirobu
