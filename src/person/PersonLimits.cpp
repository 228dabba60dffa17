// SPDX-License-Identifier: GPL-3.0-or-later
#include "person/PersonLimits.h"

namespace kirobu {
namespace {

std::string FullWidthNumber(std::size_t number) {
    std::string text;
    for (const char digit : std::to_string(number)) {
        // U+FF10 FULLWIDTH DIGIT ZERO is EF BC 90 in UTF-8; the digits follow it in order.
        text += "\xEF\xBC";
        text += static_cast<char>(0x90 + (digit - '0'));
    }
    return text;
}

}  // namespace

std::string LimitText(std::size_t bytes) {
    return "全角" + FullWidthNumber(bytes / 2) + "文字（" + FullWidthNumber(bytes) + "バイト）";
}

}  // namespace kirobu
