// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WriteInyo.h"

#include <string_view>

#include "divination/Inyo.h"
#include "platform/CrLf.h"
#include "report/ReportSection.h"

namespace kirobu {
namespace {

// The mark in front of a verdict's line: ○ good, △ mixed, ▲ bad.
std::string_view Mark(InyoVerdict verdict) {
    switch (verdict) {
        case InyoVerdict::Kichi:
            return "○";
        case InyoVerdict::HankyouHankichi:
            return "△";
        case InyoVerdict::Kyou:
            return "▲";
        case InyoVerdict::None:
            break;
    }
    return {};
}

// "○　本体の陰陽の配列は吉配列です。"; no line for a level without a verdict.
void AppendLine(std::string& text, std::string_view level, InyoVerdict verdict) {
    if (verdict == InyoVerdict::None) return;
    text += Mark(verdict);
    text += "　";
    text += level;
    text += "の陰陽の配列は";
    text += InyoVerdictName(verdict);
    text += "です。";
    text += CrLf;
}

}  // namespace

void WriteInyo(const KakuTable& table, std::string& reportText) {
    std::string sectionText;
    AppendLine(sectionText, "本体", HontaiInyo(InyoCode(table[0])));
    AppendLine(sectionText, "Ａクラス", AClassInyo(InyoCode(table[1])));
    AppendSection(reportText, "　《　陰陽の判定　》", sectionText);
}

}  // namespace kirobu
