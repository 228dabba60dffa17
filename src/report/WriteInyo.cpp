#include "report/WriteInyo.h"

#include <string_view>

#include "divination/Inyo.h"
#include "platform/CrLf.h"
#include "report/ReportSection.h"

namespace kirobu {
namespace {

std::string_view HontaiLine(InyoVerdict verdict) {
    switch (verdict) {
        case InyoVerdict::Kichi:
            return "○　本体の陰陽の配列は吉配列です。";
        case InyoVerdict::HankyouHankichi:
            return "△　本体の陰陽の配列は半凶半吉配列です。";
        case InyoVerdict::Kyou:
            return "▲　本体の陰陽の配列は凶配列です。";
        case InyoVerdict::None:
            break;
    }
    return {};
}

std::string_view AClassLine(InyoVerdict verdict) {
    switch (verdict) {
        case InyoVerdict::Kichi:
            return "○　Ａクラスの陰陽の配列は吉配列です。";
        case InyoVerdict::HankyouHankichi:
            return "△　Ａクラスの陰陽の配列は半凶半吉配列です。";
        case InyoVerdict::Kyou:
            return "▲　Ａクラスの陰陽の配列は凶配列です。";
        case InyoVerdict::None:
            break;
    }
    return {};
}

void AppendLine(std::string& text, std::string_view line) {
    if (line.empty()) return;
    text += line;
    text += CrLf;
}

}  // namespace

void WriteInyo(const KakuTable& table, std::string& reportText) {
    std::string sectionText;
    AppendLine(sectionText, HontaiLine(HontaiInyo(InyoCode(table[0]))));
    AppendLine(sectionText, AClassLine(AClassInyo(InyoCode(table[1]))));
    AppendSection(reportText, "　《　陰陽の判定　》", sectionText);
}

}  // namespace kirobu
