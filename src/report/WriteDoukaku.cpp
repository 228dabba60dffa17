#include "report/WriteDoukaku.h"

#include <array>
#include <string_view>

#include "divination/MatchGrade.h"
#include "platform/CrLf.h"
#include "report/ReportSection.h"

namespace kirobu {
namespace {

using Value = std::int16_t KakuLevel::*;

constexpr std::array<std::string_view, 4> kLevelLabels = {"本　　体　", "Ａクラス　", "Ｂクラス　",
                                                          "Ｃクラス　"};
constexpr std::array<std::string_view, 5> kBandWords = {"", "完全同格　", "基本数同格",
                                                        "平行同格　", "同数現象　"};
constexpr std::array<std::string_view, 4> kLuckSuffixes = {"　吉－吉", "　凶－吉", "　吉－凶",
                                                           "　凶－凶"};

struct SingleCheck {
    std::string_view text;
    Value first, second;
    bool leavesOutDousu = false;  // no line for the same-number band
};

// Check 3 (人格 against 総格) leaves out the same-number band.
constexpr std::array<SingleCheck, 9> kSingleChecks = {{
    {"天地同格　　　　　　　　　　　　", &KakuLevel::S1, &KakuLevel::M1},
    {"天格と地格の同格　　　　　　　　", &KakuLevel::Tenkaku, &KakuLevel::Chikaku},
    {"人格と総格の同格　　　　　　　　", &KakuLevel::Jinkaku, &KakuLevel::Soukaku, true},
    {"内運Ａと内運Ｂの同格　　　　　　", &KakuLevel::NaiunA, &KakuLevel::NaiunB},
    {"斜同格（社会運と家庭運の同格）　", &KakuLevel::Shakaiun, &KakuLevel::Kateiun},
    {"色気数（天格と名１字目の同格）　", &KakuLevel::Tenkaku, &KakuLevel::M1},
    {"天格と外格の同格　　　　　　　　", &KakuLevel::Tenkaku, &KakuLevel::Gaikaku},
    {"横同格（人格と外格の同格）　　　", &KakuLevel::Jinkaku, &KakuLevel::Gaikaku},
    {"地格と外格の同格　　　　　　　　", &KakuLevel::Chikaku, &KakuLevel::Gaikaku},
}};

// A combined check matches when NaiunA matches its grid and NaiunB matches its own, in any band.
struct CombinedCheck {
    std::string_view text;
    Value withNaiunA, withNaiunB;
};

constexpr std::array<CombinedCheck, 4> kCombinedChecks = {{
    {"（内運Ａと天格、内運Ｂと地格）　", &KakuLevel::Tenkaku, &KakuLevel::Chikaku},
    {"（内運Ａと地格、内運Ｂと天格）　", &KakuLevel::Chikaku, &KakuLevel::Tenkaku},
    {"（内運Ａと外格、内運Ｂと人格）　", &KakuLevel::Gaikaku, &KakuLevel::Jinkaku},
    {"（内運Ａと人格、内運Ｂと外格）　", &KakuLevel::Jinkaku, &KakuLevel::Gaikaku},
}};

bool Matches(std::int16_t first, std::int16_t second) {
    return MatchOf(MatchGrade(first, second)).band != MatchBand::None;
}

void WriteLevel(const KakuLevel& level, std::string_view label, std::string& body) {
    for (const SingleCheck& check : kSingleChecks) {
        const Match match = MatchOf(MatchGrade(level.*check.first, level.*check.second));
        if (match.band == MatchBand::None) continue;
        if (match.band == MatchBand::Dousu && check.leavesOutDousu) continue;
        body += label;
        body += check.text;
        body += kBandWords[static_cast<std::size_t>(match.band)];
        body += kLuckSuffixes[static_cast<std::size_t>(match.LuckBase())];
        body += CrLf;
    }
    for (const CombinedCheck& check : kCombinedChecks) {
        if (!Matches(level.NaiunA, level.*check.withNaiunA)) continue;
        if (!Matches(level.NaiunB, level.*check.withNaiunB)) continue;
        body += label;
        body += check.text;
        body += CrLf;
    }
}

}  // namespace

void WriteDoukaku(const KakuTable& table, std::string& reportText) {
    std::string body;
    for (std::size_t i = 0; i < table.size(); ++i) WriteLevel(table[i], kLevelLabels[i], body);
    AppendSection(reportText, "　《　同格、同数現象の判定　》", body);
}

}  // namespace kirobu
