// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/CopyText.h"

namespace kirobu {
namespace {

// Every length through the word sizes and their overlaps: exactly the text, nothing after it.
TEST(CopyTextTest, CopiesEveryLengthExactly) {
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (std::size_t n = 0; n <= source.size(); ++n) {
        SCOPED_TRACE(n);
        std::string out(source.size() + 1, '#');
        char* end = CopyText(out.data(), std::string_view(source).substr(0, n));
        EXPECT_EQ(end, out.data() + n);
        EXPECT_EQ(out, source.substr(0, n) + std::string(source.size() + 1 - n, '#'));
    }
}

}  // namespace
}  // namespace kirobu
