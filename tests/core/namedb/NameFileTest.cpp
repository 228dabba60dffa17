#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"
#include "namedb/NameFile.h"

namespace kirobu {
namespace {

using test::TempDir;

std::string Record(const std::string& database, int n) {
    return database.substr(static_cast<std::size_t>(n - 1) * kNameRecordSize, kNameRecordSize);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(NameFileTest, CountsRecordsRoundingHalfToEven) {
    struct Case {
        std::int64_t length;
        bool ok;
        std::int16_t count;
    };
    const Case cases[] = {
        {0, true, 0},
        {40, true, 0},
        {79, true, 1},
        {119, true, 1},
        {120, true, 2},
        {200, true, 2},
        {280, true, 4},
        {32767 * 80, true, 32767},
        {32767 * 80 + 40, false, 0},  // rounds to 32768, which 16 bits cannot count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        TempDir dir;
        test::WriteFile(dir.File("Name.txt"), "");
        std::filesystem::resize_file(dir.File("Name.txt"), static_cast<std::uintmax_t>(c.length));
        const CountResult result = CountRecords(dir.path());
        EXPECT_EQ(result.status.ok, c.ok) << result.status.message;
        EXPECT_EQ(result.count, c.count);
        if (!c.ok) {
            EXPECT_TRUE(Contains(result.status.message, dir.File("Name.txt")));
        }
    }
}

TEST(NameFileTest, FirstStartCreatesAnEmptyDatabase) {
    TempDir dir;
    const CountResult result = CountRecords(dir.path());
    EXPECT_TRUE(result.status.ok);
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), "");

    const ReadResult first = ReadRecord(dir.path(), 1);
    EXPECT_TRUE(first.status.ok);
    EXPECT_EQ(first.record, NameRecord{});
}

TEST(NameFileTest, ReadsBeyondTheEndAsBlankAndCompletesAPartialRecord) {
    TempDir dir;
    const std::string fixture = test::FixtureBytes();
    test::WriteFile(dir.File("Name.txt"), fixture.substr(0, 80 + 26));  // 年齢 and 備考 cut off
    struct Case {
        std::int16_t n;
        NameRecord expected;
    };
    const Case cases[] = {
        {1, DecodeNameRecord(Record(fixture, 1))},
        {2, {"佐々木", "一    ", 7, 3, 4, 1, 0, 0, 2, 0, std::string(52, ' ')}},
        {3, NameRecord{}},
        {32767, NameRecord{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ReadResult result = ReadRecord(dir.path(), c.n);
        EXPECT_TRUE(result.status.ok);
        EXPECT_EQ(result.record, c.expected);
    }
    EXPECT_FALSE(ReadRecord(dir.path(), 0).status.ok);
}

TEST(NameFileTest, AddAppendsOneWholeRecord) {
    TempDir dir;
    const NameRecord person{"山田", "太郎", 3, 5, 0, 4, 9, 0, 1, 1, ""};
    ASSERT_TRUE(CountRecords(dir.path()).status.ok);

    ASSERT_TRUE(AddRecord(dir.path(), 0, person).ok);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), EncodeNameRecord(person).bytes);

    ASSERT_TRUE(AddRecord(dir.path(), 1, test::SampleRecord(2)).ok);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")),
              EncodeNameRecord(person).bytes + test::SampleDatabase(2).substr(80));
}

TEST(NameFileTest, WriteOverwritesOnlyItsRecord) {
    TempDir dir;
    const std::string before = test::SampleDatabase(3);
    test::WriteFile(dir.File("Name.txt"), before);
    ASSERT_TRUE(WriteRecord(dir.path(), 2, test::SampleRecord(7)).ok);
    EXPECT_EQ(
        test::ReadFile(dir.File("Name.txt")),
        Record(before, 1) + EncodeNameRecord(test::SampleRecord(7)).bytes + Record(before, 3));
}

TEST(NameFileTest, RefusesAnAddThatCannotBeStored) {
    TempDir dir;
    const std::string before = test::SampleDatabase(2);
    test::WriteFile(dir.File("Name.txt"), before);

    const DbStatus bad = AddRecord(dir.path(), 2, {"𠮷田", "太郎", 0, 0, 0, 0, 0, 0, 0, 0, ""});
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(Contains(bad.message, "「𠮷」")) << bad.message;

    const DbStatus full = AddRecord(dir.path(), kMaxRecordCount, test::SampleRecord(1));
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.message, "これ以上データを追加できません。");
    EXPECT_TRUE(CheckAddLimit(kMaxRecordCount - 1).ok);

    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
}

TEST(NameFileTest, DeleteKeepsTheOtherRecordsInOrder) {
    struct Case {
        int count;
        std::int16_t position;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {5, 3, {1, 2, 4, 5}},
        {3, 1, {2, 3}},
        {3, 3, {1, 2}},
        {1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.count);
        TempDir dir;
        const std::string before = test::SampleDatabase(c.count);
        test::WriteFile(dir.File("Name.txt"), before);
        const DbStatus status =
            DeleteRecord(dir.path(), c.position, static_cast<std::int16_t>(c.count));
        EXPECT_TRUE(status.ok) << status.message;
        EXPECT_TRUE(status.message.empty());
        std::string expected;
        for (int n : c.kept) expected += Record(before, n);
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), expected);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    }
}

TEST(NameFileTest, DeleteCompletesAPartialLastRecord) {
    TempDir dir;
    const std::string fixture = test::FixtureBytes();
    test::WriteFile(dir.File("Name.txt"), fixture.substr(0, 200));  // 2.5 records count as 2
    ASSERT_TRUE(DeleteRecord(dir.path(), 1, 3).ok);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")),
              Record(fixture, 2) + CompleteRecordBytes(fixture.substr(160, 40)));
}

// Two modes, so that whatever the umask gives a new file, at least one differs from it.
TEST(NameFileTest, DeleteKeepsThePermissionsOfNameTxt) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0644}}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        TempDir dir;
        test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(3));
        ASSERT_EQ(chmod(dir.File("Name.txt").c_str(), mode), 0);
        ASSERT_TRUE(DeleteRecord(dir.path(), 2, 3).ok);
        struct stat st {};
        ASSERT_EQ(stat(dir.File("Name.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST(NameFileTest, DeleteRefusesAPositionOutsideTheDatabase) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{1, 0}, {0, 2}, {3, 2}, {-1, 2}};
    for (const auto& [position, count] : cases) {
        SCOPED_TRACE(testing::Message() << position << " of " << count);
        TempDir dir;
        const std::string before = test::SampleDatabase(2);
        test::WriteFile(dir.File("Name.txt"), before);
        EXPECT_FALSE(DeleteRecord(dir.path(), position, count).ok);
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    }
}

TEST(NameFileTest, StartUpClearsALeftoverTemporaryFile) {
    TempDir dir;
    const std::string database = test::SampleDatabase(2);
    EXPECT_TRUE(RemoveLeftoverTemp(dir.path()).ok);  // nothing to do

    test::WriteFile(dir.File("Name.txt"), database);
    test::WriteFile(dir.File("Eman.txt"), "half a deletion");
    EXPECT_TRUE(RemoveLeftoverTemp(dir.path()).ok);
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), database);

    // A deletion that removed Name.txt before renaming left the whole database in Eman.txt.
    std::filesystem::rename(dir.File("Name.txt"), dir.File("Eman.txt"));
    EXPECT_TRUE(RemoveLeftoverTemp(dir.path()).ok);
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), database);
}

TEST(NameFileTest, ReportsARefusedDirectoryAndChangesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "root is not stopped by file permissions";
    TempDir dir;
    const std::string before = test::SampleDatabase(2);
    test::WriteFile(dir.File("Name.txt"), before);

    // A read-only Name.txt can be shown but neither added to nor deleted from, although the
    // rename of a delete would only need the directory.
    ASSERT_EQ(chmod(dir.File("Name.txt").c_str(), 0444), 0);
    EXPECT_EQ(CountRecords(dir.path()).count, 2);
    EXPECT_EQ(ReadRecord(dir.path(), 2).record, DecodeNameRecord(Record(before, 2)));
    for (const DbStatus& refused :
         {AddRecord(dir.path(), 2, test::SampleRecord(3)), DeleteRecord(dir.path(), 1, 2)}) {
        EXPECT_FALSE(refused.ok);
        EXPECT_TRUE(Contains(refused.message, "Name.txt を開けませんでした。")) << refused.message;
        EXPECT_TRUE(Contains(refused.message, "理由: アクセスが拒否されました")) << refused.message;
        EXPECT_TRUE(Contains(refused.message, dir.File("Name.txt")));
    }

    // A read-only directory refuses the temporary file.
    ASSERT_EQ(chmod(dir.File("Name.txt").c_str(), 0644), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    const DbStatus remove = DeleteRecord(dir.path(), 1, 2);
    EXPECT_FALSE(remove.ok);
    EXPECT_TRUE(Contains(remove.message, "一時ファイル Eman.txt を作成できませんでした。"))
        << remove.message;
    EXPECT_TRUE(Contains(remove.message, dir.File("Eman.txt")));
    EXPECT_TRUE(Contains(remove.message, "データは削除されていません。"));

    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    chmod(dir.path().c_str(), 0755);
}

}  // namespace
}  // namespace kirobu
