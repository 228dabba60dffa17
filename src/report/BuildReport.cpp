// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/BuildReport.h"

#include "divination/CalcKaku.h"
#include "platform/CrLf.h"
#include "report/WriteJudgingSections.h"
#include "report/WriteUnkaku.h"

namespace kirobu {

// Checks the input, then appends the report to a single string in reading order: name header,
// judging sections, and the two parts that draw on dataDir. The grid table has to be calculated
// before them, as all three read it. An input error returns early with its reason and an empty
// text.
ReportResult BuildReport(const InputFields& fields, const std::string& dataDir,
                         CountingSchool school) {
    CheckResult check = CheckInput(fields);
    ReportResult result{check.error, std::move(check.values), {}, {}, std::move(check.reason)};
    if (result.error != InputError::None) return result;

    std::string& reportText = result.text;
    reportText.append(CrLf).append("　　").append(result.values.Sei).append("　");
    reportText.append(result.values.Mei).append("　さん").append(CrLf);
    reportText.append("　━━━━━━━━━━").append(CrLf);
    // The school decides only whether this note appears; the grids are calculated from the checked
    // values alike.
    if (school == CountingSchool::Kyu) reportText.append(kKyuCountingNote).append(CrLf);
    reportText.append(CrLf);

    result.table = CalcKaku(result.values);
    const KakuTable& table = result.table;
    WriteJudgingSections(table, reportText);
    WriteUnkaku1(table, dataDir, reportText);
    WriteUnkaku2(table, dataDir, reportText);
    return result;
}

std::string ReportTitle(const InputValues& values) {
    return values.Sei + "　" + values.Mei + "　さん － 占いの結果";
}

}  // namespace kirobu
