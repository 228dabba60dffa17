/*
 * Appends the content section to the report: the type computed from level 0 selects the headline
 * and a paragraph for each topic.
 */
#include "divination/CrLf.h"
#include "divination/Naiyou.h"
#include "divination/Sections.h"

namespace kirobu {

void WriteNaiyou(const KakuTable& table, std::string& reportText) {
    const int type = NaiyouType(table[0]);
    std::string sectionText(NaiyouHeadline(type));
    sectionText += CrLf2;
    for (int topic = 0; topic < NaiyouTopicCount; ++topic) {
        sectionText += NaiyouHeading(topic);
        sectionText += CrLf;
        sectionText += NaiyouParagraph(type, topic);
        sectionText += CrLf2;
    }
    reportText += "　《　内容による判定　》";
    reportText += CrLf2;
    reportText += sectionText;
    // Adds to the CrLf2 that already ends sectionText.
    reportText += CrLf2;
}

}  // namespace kirobu
