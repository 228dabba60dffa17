// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "naming/CandidateList.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

namespace fs = std::filesystem;

// Real ENAMDICT lines in the package's EUC-JP: given names of each tag, a (u) name, surnames,
// a company, a kana name and a gloss with a JIS X 0212 letter.
const std::string kSample = std::string(KIROBU_TEST_DATA_DIR) + "/naming/enamdict-sample";
const std::string kDataDir = std::string(KIROBU_SOURCE_DIR) + "/data";

TEST(Generator, WritesTheGivenNamesOfAnEucJpDictionary) {
    const test::TempDir temp("kirobu-gen");
    const fs::path dir = temp.path();
    const fs::path out = dir / "Candidates.bin";
    auto run = [&](const std::string& enamdict, const std::string& dataDir,
                   const std::string& nameKanji) {
        const std::string command = std::string("'") + KIROBU_MAKE_CANDIDATES + "' '" + enamdict +
                                    "' '" + dataDir + "' '" + nameKanji + "' '" + out.string() +
                                    "' 2>/dev/null";
        return std::system(command.c_str());
    };
    ASSERT_EQ(run(kSample, kDataDir, KIROBU_NAME_KANJI), 0);

    const std::string bytes = test::ReadFile(out.string()).value_or("");
    const CandidateLoad load = ParseCandidateFile(bytes);
    ASSERT_TRUE(load.ok()) << load.message();
    std::string lines;
    for (const Candidate& c : (*load)->names) {
        lines += std::string(c.name) + " " + std::string(c.reading) + " " +
                 std::to_string(c.sexes) + (IsRegistrable(c) ? "" : " 戸籍不可") + "\n";
    }
    // Left out: the full name 浅川悠, 亜沙佳 read あき, the unclassified 温人 and 陽翔, ＡＢＣ.
    EXPECT_EQ(lines,
              "薫 かおる 2\n"
              "さくら さくら 2\n"
              "千里 ちさと 2\n"
              "会人 はると 1\n"
              "春人 はると 4\n"
              "晴士 はると 1\n"
              "波留人 はると 4\n"
              "斂 れん 4 戸籍不可\n");
    // Every registrable kanji's readings, 陽 read はる among them.
    EXPECT_GT((*load)->kanji.size(), 10000u);
    EXPECT_TRUE(std::any_of(
        (*load)->kanji.begin(), (*load)->kanji.end(),
        [](const KanjiReading& k) { return k.character == "陽" && k.reading == "はる"; }));
    EXPECT_FALSE(fs::exists(dir / "Candidates.bin.tmp"));

    // A missing dictionary, kanji file or kanji list fails and leaves the earlier file as it was.
    for (const auto& [enamdict, dataDir, nameKanji] :
         {std::tuple((dir / "none").string(), kDataDir, std::string(KIROBU_NAME_KANJI)),
          std::tuple(kSample, dir.string(), std::string(KIROBU_NAME_KANJI)),
          std::tuple(kSample, kDataDir, (dir / "none").string())}) {
        SCOPED_TRACE(enamdict + " " + dataDir + " " + nameKanji);
        EXPECT_NE(run(enamdict, dataDir, nameKanji), 0);
        EXPECT_EQ(test::ReadFile(out.string()).value_or(""), bytes);
    }
}

}  // namespace
}  // namespace kirobu
