// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportSection.h"

#include "platform/CrLf.h"

namespace kirobu {

// Appends sections to the caller's string, leaving earlier text in place; AppendSection goes
// through AppendSectionHeading, so both end a heading alike.
void AppendSectionHeading(std::string& reportText, std::string_view heading) {
    reportText.append(heading).append(CrLf2);
}

void AppendSection(std::string& reportText, std::string_view heading, std::string_view body) {
    AppendSectionHeading(reportText, heading);
    reportText.append(body).append(CrLf2);
}

}  // namespace kirobu
