/*
 * Builds the judging part of the report: four writers read one table and append to one string, so
 * call order is report order.
 */
#include "divination/WriteJudgingSections.h"

#include "divination/WriteDoukaku.h"
#include "divination/WriteInyo.h"
#include "divination/WriteKakuTable.h"
#include "divination/WriteNaiyou.h"

namespace kirobu {

void WriteJudgingSections(const KakuTable& table, std::string& reportText) {
    WriteKakuTable(table, reportText);
    WriteInyo(table, reportText);
    WriteDoukaku(table, reportText);
    WriteNaiyou(table, reportText);
}

}  // namespace kirobu
