// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WriteNaiyou.h"

#include "divination/NaiyouType.h"
#include "platform/CrLf.h"
#include "report/Naiyou.h"
#include "report/ReportSection.h"

namespace kirobu {

// Derives one type from level 0 of the table, then writes its headline and, topic by topic, a
// heading with that type's paragraph. AppendSection adds its closing CrLf2 after the one that ends
// the last paragraph.
void WriteNaiyou(const KakuTable& table, std::string& reportText) {
    const int type = NaiyouType(table[0]);
    std::string sectionText(NaiyouHeadline(type));
    sectionText += CrLf2;
    for (int topic = 0; topic < kNaiyouTopicCount; ++topic) {
        sectionText += NaiyouHeading(topic);
        sectionText += CrLf;
        sectionText += NaiyouParagraph(type, topic);
        sectionText += CrLf2;
    }
    AppendSection(reportText, "　《　内容による判定　》", sectionText);
}

}  // namespace kirobu
