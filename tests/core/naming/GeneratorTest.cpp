#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    const fs::path out = dir / "Candidates.txt";
    const std::string command = std::string("'") + KIROBU_MAKE_CANDIDATES + "' '" + kSample +
                                "' '" + kDataDir + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string text = test::ReadFile(out.string()).value_or("");
    const Expected<std::vector<Candidate>> load = ParseCandidateFile(text);
    ASSERT_TRUE(load.ok()) << load.message();
    std::string lines;
    for (const Candidate& c : *load) lines += c.name + " " + c.reading + "\n";
    EXPECT_EQ(lines,
              "薫 かおる\n"
              "さくら さくら\n"
              "千里 ちさと\n"
              "会人 はると\n"
              "春人 はると\n"
              "晴士 はると\n"
              "波留人 はると\n");
    EXPECT_NE(text.find("\n千里\tちさと\tf\t3,7\n"), std::string::npos);
    EXPECT_NE(text.find("\n春人\tはると\tg\t9,2\n"), std::string::npos);
    EXPECT_NE(text.find("\n会人\tはると\tm\t6,2\n"), std::string::npos);
    EXPECT_EQ(test::Entries(dir.string()), std::vector<std::string>{"Candidates.txt"});

    // A missing dictionary or kanji file fails and leaves the earlier file as it was.
    for (const std::string& args : {"'" + (dir / "none").string() + "' '" + kDataDir + "'",
                                    "'" + kSample + "' '" + dir.string() + "'"}) {
        SCOPED_TRACE(args);
        const std::string failing = std::string("'") + KIROBU_MAKE_CANDIDATES + "' " + args + " '" +
                                    out.string() + "' 2>/dev/null";
        EXPECT_NE(std::system(failing.c_str()), 0);
        EXPECT_EQ(test::ReadFile(out.string()).value_or(""), text);
    }
}

}  // namespace
}  // namespace kirobu
