// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WriteUnkaku.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/CrLf.h"
#include "report/ReadingFile.h"
#include "report/ReportSection.h"

namespace kirobu {
namespace {

// Writes the detailed readings of nine grids as one section split over two functions. Each block
// ties a reading file and its titles to a KakuLevel member; BlocksText walks the blocks, takes the
// grid value from level 0 and looks up the reading. WriteUnkaku1 has to run first, directly before
// WriteUnkaku2, because it alone writes the section heading.
struct UnkakuBlock {
    std::string_view fileName;
    std::string_view heading;
    std::string_view subtitle;
    std::int16_t KakuLevel::*grid;
};

constexpr UnkakuBlock kBlocks1[] = {
    {"総格.txt", "☆　総格の判定　☆", "◇あなたの全体的運勢（総格）", &KakuLevel::Soukaku},
    {"外格.txt", "☆　外格の判定　☆", "◇他人から見たあなた（外格）", &KakuLevel::Gaikaku},
    {"地格.txt", "☆　地格の判定　☆", "◇あなたの初年運（０～３４歳）（地格）", &KakuLevel::Chikaku},
};

// The 交際運 block reads Shakaiun, the member that the grid table labels 社会運.
constexpr UnkakuBlock kBlocks2[] = {
    {"人格.txt", "☆　人格の判定　☆", "◇あなたの中年運（３５～５４歳）（人格）",
     &KakuLevel::Jinkaku},
    {"天格.txt", "☆　天格の判定　☆", "◇あなたの晩年運（５５歳～）（天格）", &KakuLevel::Tenkaku},
    {"家庭運.txt", "☆　家庭運の判定　☆", "◇あなたの家庭運（家庭運）", &KakuLevel::Kateiun},
    {"交際運.txt", "☆　交際運の判定　☆", "◇あなたの表面上の交際運（交際運）", &KakuLevel::Shakaiun},
    {"内運Ｂ.txt", "☆　内運Ｂの判定　☆", "◇あなたの心の中身（０～３４歳）（内運Ｂ）",
     &KakuLevel::NaiunB},
    {"内運Ａ.txt", "☆　内運Ａの判定　☆", "◇あなたの心の中身（３５歳～）（内運Ａ）",
     &KakuLevel::NaiunA},
};

// The blocks' text, each from the grid value of level 0 and a fresh read of its file.
std::string BlocksText(std::span<const UnkakuBlock> blocks, const KakuLevel& hontai,
                       const std::string& dataDir) {
    std::string sectionText;
    for (const UnkakuBlock& block : blocks) {
        const std::int16_t value = hontai.*block.grid;
        sectionText.append(block.heading).append(CrLf);
        // The number follows the subtitle directly: a 総格 of 24 gives "◇あなたの全体的運勢（総格）24画".
        sectionText.append(block.subtitle).append(std::to_string(value)).append("画").append(CrLf);
        // A file that cannot be read yields a note in place of the reading, so the remaining
        // blocks are still written.
        sectionText.append(LookupReading(dataDir, block.fileName, value)).append(CrLf2);
    }
    return sectionText;
}

}  // namespace

void WriteUnkaku1(const KakuTable& table, const std::string& dataDir, std::string& reportText) {
    const std::string sectionText = BlocksText(kBlocks1, table[0], dataDir);
    // The section runs on into WriteUnkaku2, so it has no closing line breaks of its own.
    AppendSectionHeading(reportText, "　《　各運格による詳細な判定　》");
    reportText.append(sectionText);
}

void WriteUnkaku2(const KakuTable& table, const std::string& dataDir, std::string& reportText) {
    reportText.append(BlocksText(kBlocks2, table[0], dataDir));
}

}  // namespace kirobu
