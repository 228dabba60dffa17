// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WriteDoukaku.h"

#include <array>
#include <string_view>

#include "divination/Doukaku.h"
#include "platform/CrLf.h"
#include "report/ReportSection.h"

namespace kirobu {
namespace {

// Writes one line per matching grid pair and per combined check, level by level, into a body that
// becomes a single section. Each line is put together from text tables indexed by level, pair or
// check number, band and luck base, so reordering a table changes what the report says.
constexpr std::array<std::string_view, 4> kLevelLabels = {"本　　体　", "Ａクラス　", "Ｂクラス　",
                                                          "Ｃクラス　"};
constexpr std::array<std::string_view, 5> kBandWords = {"", "完全同格　", "基本数同格",
                                                        "平行同格　", "同数現象　"};
// Index 1 marks the first side as 凶, index 2 the second, and index 3 both.
constexpr std::array<std::string_view, 4> kLuckSuffixes = {"　吉－吉", "　凶－吉", "　吉－凶",
                                                           "　凶－凶"};

// The texts of the pairs and the combined checks, in the order of divination/Doukaku.h.
constexpr std::array<std::string_view, kDoukakuPairCount> kPairTexts = {
    "天地同格　　　　　　　　　　　　", "天格と地格の同格　　　　　　　　",
    "人格と総格の同格　　　　　　　　", "内運Ａと内運Ｂの同格　　　　　　",
    "斜同格（社会運と家庭運の同格）　", "色気数（天格と名１字目の同格）　",
    "天格と外格の同格　　　　　　　　", "横同格（人格と外格の同格）　　　",
    "地格と外格の同格　　　　　　　　",
};
constexpr std::array<std::string_view, kNaiunCheckCount> kNaiunTexts = {
    "（内運Ａと天格、内運Ｂと地格）　",
    "（内運Ａと地格、内運Ｂと天格）　",
    "（内運Ａと外格、内運Ｂと人格）　",
    "（内運Ａと人格、内運Ｂと外格）　",
};

// Pairs come first, then the combined checks, each in the order FindMatches returns them; a level
// without matches adds nothing to body.
void WriteLevel(const KakuLevel& level, std::string_view label, std::string& body) {
    const LevelMatches found = FindMatches(level);
    for (const PairMatch& pair : found.pairs) {
        body += label;
        body += kPairTexts[pair.pair];
        body += kBandWords[static_cast<std::size_t>(pair.match.band)];
        body += kLuckSuffixes[static_cast<std::size_t>(pair.match.LuckBase())];
        body += CrLf;
    }
    for (const std::size_t check : found.naiunChecks) {
        body += label;
        body += kNaiunTexts[check];
        body += CrLf;
    }
}

}  // namespace

void WriteDoukaku(const KakuTable& table, std::string& reportText) {
    std::string body;
    // The level index also picks the label, so the table must not have more levels than
    // kLevelLabels has entries.
    for (std::size_t i = 0; i < table.size(); ++i) WriteLevel(table[i], kLevelLabels[i], body);
    AppendSection(reportText, "　《　同格、同数現象の判定　》", body);
}

}  // namespace kirobu
