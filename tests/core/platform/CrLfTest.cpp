// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/CrLf.h"

namespace kirobu {
namespace {

// Runs each text through both converters, so a table row states the CR LF and the LF result side
// by side. A CR joins only an LF right after it, which is why "\n\r" counts as two breaks.
TEST(CrLf, EveryKindOfLineBreakBecomesTheChosenEnd) {
    struct Case {
        const char* name;
        const char* text;
        const char* crLf;
        const char* lf;
    };
    const Case cases[] = {
        {"no break", "山田", "山田", "山田"},
        {"CR LF stays one break", "上\r\n下", "上\r\n下", "上\n下"},
        {"lone LF", "上\n下", "上\r\n下", "上\n下"},
        {"lone CR", "上\r下", "上\r\n下", "上\n下"},
        {"LF CR is two breaks", "上\n\r下", "上\r\n\r\n下", "上\n\n下"},
        {"breaks at both ends", "\r\n中\r", "\r\n中\r\n", "\n中\n"},
        {"empty", "", "", ""},
    };
    // The CR LF row also shows that converting finished text again changes nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToCrLfLineEnds(c.text), c.crLf);
        EXPECT_EQ(ToLfLineEnds(c.text), c.lf);
    }
}

}  // namespace
}  // namespace kirobu
