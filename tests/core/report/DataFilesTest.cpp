#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "report/ReadingFile.h"
#include "support/Files.h"

namespace kirobu {
namespace {

// One of the nine reading files shipped in data/, and the range of values its grid takes at
// level 0 for any valid input.
struct DataFile {
    const char* id;  // the test's name
    const char* name;
    int lowest;
    int highest;
};

const DataFile kDataFiles[] = {
    {"Soukaku", "総格.txt", 1, 144},    {"Gaikaku", "外格.txt", 1, 96},
    {"Chikaku", "地格.txt", 1, 81},     {"Jinkaku", "人格.txt", 1, 81},
    {"Tenkaku", "天格.txt", 1, 81},     {"Kateiun", "家庭運.txt", 1, 120},
    {"Kousaiun", "交際運.txt", 1, 120}, {"NaiunB", "内運Ｂ.txt", 1, 96},
    {"NaiunA", "内運Ａ.txt", 0, 81},
};

void PrintTo(const DataFile& data, std::ostream* os) {
    *os << data.name;
}

class DataFiles : public ::testing::TestWithParam<DataFile> {};

TEST_P(DataFiles, AreWellFormedAndCoverEveryReachableValue) {
    const DataFile& data = GetParam();
    const std::string bytes =
        test::ReadFile(std::string(KIROBU_SOURCE_DIR) + "/data/" + data.name).value_or("");
    ASSERT_FALSE(bytes.empty()) << data.name << " is missing or empty";

    EXPECT_EQ(DecodeCp932(bytes).find("\xEF\xBF\xBD"), std::string::npos) << "not CP932";
    int lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
            ++lineEnds;
        } else if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
        }
    }
    EXPECT_TRUE(bytes.ends_with("\r\n") && !bytes.ends_with("\r\n\r\n"))
        << "the file must end with the last record's line end";

    const std::vector<ReadingRecord> records = ReadingFile(bytes).Records();
    ASSERT_EQ(static_cast<int>(records.size()), lineEnds) << "one line per record";
    std::map<int, std::string> texts;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ReadingRecord& record = records[i];
        SCOPED_TRACE("line " + std::to_string(record.line));
        EXPECT_EQ(record.line, i == 0 ? 1 : records[i - 1].line + 1) << "one line per record";
        ASSERT_TRUE(record.number.has_value()) << "number field";
        const int expected = i == 0 ? data.lowest : *records[i - 1].number + 1;
        EXPECT_EQ(*record.number, expected) << "ascending from the lowest value, no gaps";
        const std::size_t length = CharacterCount(record.text);
        EXPECT_TRUE(length >= 60 && length <= 160) << length << " characters";
        const int number = *record.number;
        if (number >= 1 && number <= 81) {
            EXPECT_TRUE(seen.insert(record.text).second) << "duplicate text";
        } else if (number > 81 && texts.contains(number - 80)) {
            EXPECT_EQ(record.text, texts[number - 80]) << "a value above 81 reads as value - 80";
        }
        texts[number] = record.text;
    }
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(*records.back().number, data.highest) << "highest value";
}

INSTANTIATE_TEST_SUITE_P(ReadingFiles, DataFiles, ::testing::ValuesIn(kDataFiles),
                         [](const ::testing::TestParamInfo<DataFile>& param) {
                             return std::string(param.param.id);
                         });

}  // namespace
}  // namespace kirobu
