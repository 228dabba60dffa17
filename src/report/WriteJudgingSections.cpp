// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WriteJudgingSections.h"

#include "report/WriteDoukaku.h"
#include "report/WriteInyo.h"
#include "report/WriteKakuTable.h"
#include "report/WriteNaiyou.h"

namespace kirobu {

// Runs the four section writers one after another; each appends to the same string, so the order
// of the calls is the report's order.
void WriteJudgingSections(const KakuTable& table, std::string& reportText) {
    WriteKakuTable(table, reportText);
    WriteInyo(table, reportText);
    WriteDoukaku(table, reportText);
    WriteNaiyou(table, reportText);
}

}  // namespace kirobu
