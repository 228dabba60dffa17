// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "TestSupport.h"
#include "namedb/NameFile.h"

namespace kirobu {
namespace {

using test::TempDir;

// Runs the operations on Name.txt against real files in temporary folders: counting, reading,
// adding, deleting and the clean-up at start-up. A test typically writes the bytes of Name.txt,
// runs an operation and compares the bytes left with records cut out by Record, which counts from
// 1. Records are 80 bytes, and a file may end in a partial one, which several tests use. Failures
// are made with ScriptedFileOps: its before hook is asked ahead of an operation and returns an
// errno to fail it or 0 to let it run. Eman.txt is the temporary file a deletion builds before
// renaming it over Name.txt.
std::string Record(const std::string& database, int n) {
    return database.substr(static_cast<std::size_t>(n - 1) * kNameRecordSize, kNameRecordSize);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The count is the length divided by 80, rounded to the nearest whole number, with an exact half
// going to the even one: 40 bytes are 0.5 and give 0, 120 are 1.5 and give 2, 200 are 2.5 and give
// 2, 280 are 3.5 and give 4. A partial record may therefore be counted or not.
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
        // Growing the file fills it with zero bytes, which is enough because only the length
        // matters here, and spares building a string of 2.6 million bytes for the largest cases.
        std::filesystem::resize_file(dir.File("Name.txt"), static_cast<std::uintmax_t>(c.length));
        const CountResult result = CountRecords(dir.path());
        EXPECT_EQ(result.status.ok(), c.ok) << result.status.message();
        // A refused count must come back as 0, so a caller that uses the number anyway does not
        // get a wrapped one.
        EXPECT_EQ(result.count, c.count);
        if (!c.ok) {
            EXPECT_TRUE(Contains(result.status.message(), dir.File("Name.txt")));
        }
    }
}

// Readers see an absent Name.txt as an empty database and leave it absent; the window's
// start-up creates it.
TEST(NameFileTest, OnlyTheStartUpCreatesAnEmptyDatabase) {
    TempDir dir;
    const CountResult counted = CountRecords(dir.path());
    EXPECT_TRUE(counted.status.ok());
    EXPECT_EQ(counted.count, 0);
    const ReadResult first = ReadRecord(dir.path(), 1);
    EXPECT_TRUE(first.status.ok());
    EXPECT_EQ(first.record, NameRecord{});
    // This has to be checked before PrepareDatabase runs, since that call creates the file and
    // would hide a reader that did so.
    EXPECT_FALSE(test::Exists(dir.File("Name.txt")));

    const CountResult prepared = PrepareDatabase(dir.path());
    EXPECT_TRUE(prepared.status.ok());
    EXPECT_EQ(prepared.count, 0);
    // An empty string means a file that exists with length 0; for an absent one ReadFile gives no
    // value and the comparison fails.
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), "");
}

TEST(NameFileTest, ReadsBeyondTheEndAsBlankAndCompletesAPartialRecord) {
    TempDir dir;
    const std::string fixture = test::FixtureBytes();
    // The 26 bytes of record 2 are two names of 6 bytes, six counts of 2 bytes and the sex. The
    // age would start at byte 26 and the memo at byte 28, so they read as 0 and 52 spaces.
    test::WriteFile(dir.File("Name.txt"), fixture.substr(0, 80 + 26));  // 年齢 and 備考 cut off
    struct Case {
        std::int16_t n;
        NameRecord expected;
    };
    const Case cases[] = {
        {1, DecodeNameRecord(Record(fixture, 1))},
        {2, {"佐々木", "一    ", {7, 3, 4, 1, 0, 0}, 2, 0, std::string(52, ' ')}},
        {3, NameRecord{}},
        {32767, NameRecord{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ReadResult result = ReadRecord(dir.path(), c.n);
        EXPECT_TRUE(result.status.ok());
        EXPECT_EQ(result.record, c.expected);
    }
    // A number past the end is a blank record with an ok status, but 0 is no record number and is
    // refused.
    EXPECT_FALSE(ReadRecord(dir.path(), 0).status.ok());
}

TEST(NameFileTest, AddAppendsOneWholeRecordAtTheRealEnd) {
    TempDir dir;
    const NameRecord person{"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, ""};
    const AddResult first = AddRecord(dir.path(), person);
    ASSERT_TRUE(first.status.ok()) << first.status.message();
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.count, 1);
    // The given texts are shorter than their fields and the memo is empty; what is written is
    // still a whole record of 80 bytes.
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), EncodeNameRecord(person).value());

    // Another program added a record meanwhile: the next add goes after it.
    test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(3));
    // The number comes from the file as it is at the time of the add, not from the count the first
    // add returned: three records are there, so this one is number 4.
    const AddResult fourth = AddRecord(dir.path(), person);
    EXPECT_EQ(fourth.number, 4);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")),
              test::SampleDatabase(3) + EncodeNameRecord(person).value());
}

// A partial last record is completed first: with spaces where its texts are cut short, with 0
// where its numbers are, so it reads as before and nothing but the new record follows it.
// After a read, a file that only grew by whole records gives the new records alone, and where
// that read ended is where a whole read would; any other change asks for a whole read.
TEST(NameFileTest, ReadsOnlyTheRecordsAppendedSinceARead) {
    const std::string five = test::SampleDatabase(5);
    const std::string three = five.substr(0, 3 * kNameRecordSize);
    // Joins the named records of the five in the given order, which makes files that lost a record
    // or had one replaced.
    const auto records = [&five](std::initializer_list<int> numbers) {
        std::string bytes;
        for (const int n : numbers) bytes += Record(five, n);
        return bytes;
    };
    // Growth by whole records is not enough to tell an append. Going from records 1 2 3 to 1 2 4 5
    // adds exactly 80 bytes, yet place 3 now holds other bytes than the last record read. After a
    // partial record an added one does not start at a multiple of 80, so that case needs a whole
    // read too.
    const struct {
        const char* what;
        std::string before;
        std::string after;
        int firstNew;  // 0: not appended
    } cases[] = {
        {"two records added", three, five, 4},
        {"added to an empty database", "", three, 1},
        {"unchanged", three, three, 0},
        {"one deleted, two added", three, records({1, 2, 4, 5}), 0},
        {"the last one replaced, one added", three, records({1, 2, 5, 4}), 0},
        {"half a record added", three, three + Record(five, 4).substr(0, 40), 0},
        {"added after a partial record", three + "abc", three + "abc" + Record(five, 4), 0},
        {"two deleted", five, three, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::WriteFile(dir.File("Name.txt"), c.before);
        const AllRecordsResult before = ReadAllRecords(dir.path());
        ASSERT_TRUE(before.status.ok());
        test::WriteFile(dir.File("Name.txt"), c.after);
        // The end of the first read carries the file's length and the bytes of its last record,
        // which is what the second read has to compare the file with.
        const AppendedRecordsResult appended = ReadAppendedRecords(dir.path(), before.end);
        ASSERT_TRUE(appended.status.ok()) << appended.status.message();
        EXPECT_EQ(appended.appended, c.firstNew > 0);
        // An unchanged file also lands here: the status is ok, but there are no new records to
        // compare.
        if (!appended.appended) continue;
        const AllRecordsResult after = ReadAllRecords(dir.path());
        const std::vector<NameRecord> added(after.records.begin() + (c.firstNew - 1),
                                            after.records.end());
        EXPECT_EQ(appended.records, added);
        // The end must equal that of a whole read, because it is the starting point of the next
        // read for appended records. If it were off, later appends would be missed or read twice.
        EXPECT_EQ(appended.end.length, after.end.length);
        EXPECT_EQ(appended.end.lastRecord, after.end.lastRecord);
    }
}

TEST(NameFileTest, AddCompletesAPartialLastRecordFirst) {
    const std::string fixture = test::FixtureBytes();
    const NameRecord person = test::SampleRecord(5);
    for (const std::size_t length : {std::size_t{100}, std::size_t{120}, std::size_t{159}}) {
        SCOPED_TRACE(length);
        TempDir dir;
        test::WriteFile(dir.File("Name.txt"), fixture.substr(0, length));
        // Read before the add, so that the last check can show that completing the record did not
        // change what it reads as.
        const NameRecord partial = ReadRecord(dir.path(), 2).record;
        const AddResult added = AddRecord(dir.path(), person);
        ASSERT_TRUE(added.status.ok()) << added.status.message();
        EXPECT_EQ(added.number, 3);
        EXPECT_EQ(CountRecords(dir.path()).count, 3);
        const std::string after = test::ReadFile(dir.File("Name.txt")).value();
        EXPECT_EQ(after, fixture.substr(0, 80) +
                             CompleteRecordBytes(fixture.substr(80, length - 80)) +
                             EncodeNameRecord(person).value());
        // The memo is the 52 bytes from byte 28 of the record. Filling it with zero bytes instead
        // of spaces would put NUL characters into a text that read as spaces before.
        EXPECT_EQ(after.substr(80 + 28, 52).find('\0'), std::string::npos);  // memo: spaces only
        EXPECT_EQ(ReadRecord(dir.path(), 2).record, partial);
    }
}

TEST(NameFileTest, RefusesAnAddThatCannotBeStored) {
    TempDir dir;
    const std::string before = test::SampleDatabase(2);
    test::WriteFile(dir.File("Name.txt"), before);

    const Status bad = AddRecord(dir.path(), {"𠮷田", "太郎", {0, 0, 0, 0, 0, 0}, 0, 0, ""}).status;
    EXPECT_FALSE(bad.ok());
    // The message first gives the field, the character and a similar one that can be stored, then
    // says that nothing was added.
    EXPECT_EQ(bad.message(),
              "姓に保存できない文字「𠮷」が含まれています（「吉」なら保存できます）。\n"
              "データは追加されていません。");
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
}

// The listing and the export read in blocks of records: across the blocks' ends and up to a
// partial last record, the records visited are the ones a whole read gives, numbered from 1.
TEST(NameFileTest, VisitingGivesTheRecordsOfAWholeRead) {
    TempDir dir;
    // The 50 bytes at the end are more than half a record, so they count as record 2001.
    test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(2000) + std::string(50, 'x'));
    const AllRecordsResult whole = ReadAllRecords(dir.path());
    ASSERT_TRUE(whole.status.ok());
    ASSERT_EQ(whole.records.size(), 2001u);
    std::vector<NameRecord> visited;
    const Status status = VisitAllRecords(dir.path(), [&](std::int64_t n, const NameRecord& r) {
        // Checked before the record is stored, so the size is the number of records visited
        // earlier: the first call must bring 1. A block that started its numbering afresh would
        // fail here.
        EXPECT_EQ(n, static_cast<std::int64_t>(visited.size()) + 1);
        visited.push_back(r);
    });
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(visited, whole.records);
}

// A sparse file of 32767 records: an add is refused, every record can be deleted and read, and
// after a deletion the add fits again.
TEST(NameFileTest, AFullDatabaseWorksLikeASmallOne) {
    TempDir dir;
    const std::string name = dir.File("Name.txt");
    test::WriteFile(name, test::SampleDatabase(2));
    // Only the first two records have contents; the rest reads as zero bytes that the file system
    // need not store. This gives the largest allowed length, 32767 times 80 bytes.
    std::filesystem::resize_file(name, std::uintmax_t{kMaxRecordCount} * kNameRecordSize);
    EXPECT_EQ(CountRecords(dir.path()).count, kMaxRecordCount);

    const AddResult full = AddRecord(dir.path(), test::SampleRecord(1));
    EXPECT_FALSE(full.status.ok());
    EXPECT_EQ(full.status.message(),
              "これ以上データを追加できません。\nデータは追加されていません。");
    // A refused add must not have written a part of its record, which would push the length over
    // the limit.
    EXPECT_EQ(std::filesystem::file_size(name), std::uintmax_t{kMaxRecordCount} * kNameRecordSize);

    const DeleteResult deleted = DeleteRecord(dir.path(), 1);
    ASSERT_TRUE(deleted.status.ok()) << deleted.status.message();
    EXPECT_EQ(deleted.count, kMaxRecordCount - 1);
    // With record 1 gone, the former record 2 has moved up to place 1 with its bytes unchanged.
    EXPECT_EQ(ReadRecord(dir.path(), 1).bytes, test::SampleDatabase(2).substr(80));

    const AddResult last = AddRecord(dir.path(), test::SampleRecord(9));
    ASSERT_TRUE(last.status.ok()) << last.status.message();
    // The deletion freed one place, so the new record takes the highest number there is. Deleting
    // it again below covers a position equal to the limit, where a 16-bit position plus 1 would
    // overflow.
    EXPECT_EQ(last.number, kMaxRecordCount);
    EXPECT_EQ(ReadStoredRecord(dir.path(), kMaxRecordCount).bytes,
              EncodeNameRecord(test::SampleRecord(9)).value());
    EXPECT_TRUE(DeleteRecord(dir.path(), kMaxRecordCount).status.ok());
}

// Covers a record in the middle, the first, the last and the only one. Deleting the only record
// leaves an empty Name.txt, not an absent one.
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
        const DeleteResult deleted = DeleteRecord(dir.path(), c.position);
        EXPECT_EQ(deleted.count, c.count - 1);
        const Status& status = deleted.status;
        EXPECT_TRUE(status.ok()) << status.message();
        // An ok status can still carry a message as a warning, so a plain deletion must be both ok
        // and silent.
        EXPECT_TRUE(status.message().empty());
        std::string expected;
        for (int n : c.kept) expected += Record(before, n);
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), expected);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    }
}

TEST(NameFileTest, DeleteCompletesAPartialLastRecord) {
    TempDir dir;
    const std::string fixture = test::FixtureBytes();
    // 2.5 records count as 2; the half record after them is kept, not lost.
    test::WriteFile(dir.File("Name.txt"), fixture.substr(0, 200));
    const DeleteResult deleted = DeleteRecord(dir.path(), 1);
    ASSERT_TRUE(deleted.status.ok());
    // The count stays at 2 although a record was deleted: 200 bytes are 2.5 records and count as
    // 2, and afterwards record 2 and the completed half record make two whole ones.
    EXPECT_EQ(deleted.count, 2);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")),
              Record(fixture, 2) + CompleteRecordBytes(fixture.substr(160, 40)));
}

// Two modes, so that whatever the umask gives a new file, at least one differs from it.
TEST(NameFileTest, DeleteKeepsThePermissionsOfNameTxt) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0644}}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        TempDir dir;
        test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(3));
        // The mode is set after the file is written, because the umask would take part in the mode
        // of a new file. A deletion puts a newly built file in place of Name.txt, so the mode has
        // to be carried over to it or it would be lost.
        ASSERT_EQ(chmod(dir.File("Name.txt").c_str(), mode), 0);
        ASSERT_TRUE(DeleteRecord(dir.path(), 2).status.ok());
        struct stat st {};
        ASSERT_EQ(stat(dir.File("Name.txt").c_str(), &st), 0);
        // The mask drops the bits for the file type, which st_mode also holds, and keeps the
        // permission bits with the three special ones above them.
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST(NameFileTest, DeleteRefusesAPositionOutsideTheDatabase) {
    // The pairs are position and number of records: position 1 of an empty file, 0, one past the
    // end, and a negative position, which the signed 16-bit type allows.
    const std::pair<std::int16_t, int> cases[] = {{1, 0}, {0, 2}, {3, 2}, {-1, 2}};
    for (const auto& [position, count] : cases) {
        SCOPED_TRACE(testing::Message() << position << " of " << count);
        TempDir dir;
        const std::string before = test::SampleDatabase(count);
        test::WriteFile(dir.File("Name.txt"), before);
        const DeleteResult refused = DeleteRecord(dir.path(), position);
        EXPECT_FALSE(refused.status.ok());
        EXPECT_EQ(refused.status.message(),
                  std::to_string(position) + " 番目のデータはありません（全 " +
                      std::to_string(count) + " 件）。\nデータは削除されていません。");
        // A refusal still gives the present count, so a caller can correct what it shows.
        EXPECT_EQ(refused.count, count);
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    }
    TempDir absent;
    // An absent Name.txt is refused like an empty one and is not created by the attempt. A missing
    // folder is different: it is reported as a file error with its reason, not as a database with
    // 0 records.
    EXPECT_EQ(DeleteRecord(absent.path(), 1).status.message(),
              "1 番目のデータはありません（全 0 件）。\nデータは削除されていません。");
    EXPECT_FALSE(test::Exists(absent.File("Name.txt")));
    const Status noDirectory = DeleteRecord(absent.File("missing"), 1).status;
    EXPECT_TRUE(Contains(noDirectory.message(), "理由: ファイルまたはフォルダーが見つかりません"))
        << noDirectory.message();
}

// The window deletes the record it shows only while Name.txt still holds those bytes there.
TEST(NameFileTest, DeleteRefusesARecordChangedOrGoneSinceItWasSeen) {
    const std::string before = test::SampleDatabase(3);
    const std::string seen = Record(before, 3);
    // In the first case two records are left, so place 3 is gone and the message says deleted. In
    // the second there are still three, but place 3 holds other bytes, so it says changed. Without
    // the comparison the second case would delete a record the user never saw.
    const struct {
        const char* what;
        std::string now;
        const char* message;
    } cases[] = {
        {"another program deleted record 1", before.substr(80), "削除されています"},
        {"another program replaced the database",
         test::SampleDatabase(2) + EncodeNameRecord(test::SampleRecord(8)).value(),
         "変更されています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::WriteFile(dir.File("Name.txt"), c.now);
        const DeleteResult refused = DeleteRecord(dir.path(), 3, seen);
        EXPECT_FALSE(refused.status.ok());
        // The flag sets this refusal apart from a file error, where the record shown may still be
        // right.
        EXPECT_TRUE(refused.changed);
        EXPECT_EQ(refused.count, static_cast<std::int16_t>(c.now.size() / 80));
        EXPECT_TRUE(Contains(refused.status.message(), c.message)) << refused.status.message();
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), c.now);
    }
    TempDir dir;
    test::WriteFile(dir.File("Name.txt"), before);
    // With the same bytes still in place 3 the deletion goes ahead and leaves the first two
    // records, 160 bytes.
    EXPECT_TRUE(DeleteRecord(dir.path(), 3, seen).status.ok());
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before.substr(0, 160));
}

// ReadStoredRecord refuses a number above the count, where ReadRecord gives a blank record. With
// 39 bytes the count is 0, as 39/80 rounds down, so not even record 1 exists.
TEST(NameFileTest, StoredRecordNumbersEndWithTheCount) {
    TempDir dir;
    test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(3));
    EXPECT_TRUE(ReadStoredRecord(dir.path(), 3).status.ok());
    EXPECT_EQ(ReadStoredRecord(dir.path(), 4).status.message(),
              "4 番目のデータはありません（全 3 件）。");
    test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(1).substr(0, 39));
    EXPECT_EQ(ReadStoredRecord(dir.path(), 1).status.message(),
              "1 番目のデータはありません（全 0 件）。");
}

// Name.txt must be a regular file; a FIFO would block every open for reading until a writer came.
TEST(NameFileTest, RefusesAFifoADirectoryAndADeviceByName) {
    const struct {
        const char* what;
        // The functions return nothing because ASSERT_EQ, used for the FIFO, can only stand in a
        // function returning void.
        std::function<void(const std::string&)> make;
        const char* type;
    } cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
         "名前付きパイプ"},
        {"directory", [](const std::string& path) { std::filesystem::create_directory(path); },
         "フォルダー"},
        {"device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); },
         "デバイス"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The device case makes a symbolic link to /dev/null, so what counts is the type of the
        // file the link leads to, not that of the link.
        c.make(dir.File("Name.txt"));
        const std::string expected = "Name.txt は通常のファイルではないため使えません（" +
                                     std::string(c.type) +
                                     "です）。\nファイル: " + dir.File("Name.txt");
        // The list is built before the loop body runs, so all six operations are carried out one
        // after the other on the same Name.txt, the two that would change it last.
        for (const Status& refused :
             {CountRecords(dir.path()).status, PrepareDatabase(dir.path()).status,
              ReadRecord(dir.path(), 1).status, ReadStoredRecord(dir.path(), 1).status,
              AddRecord(dir.path(), test::SampleRecord(1)).status,
              DeleteRecord(dir.path(), 1).status}) {
            EXPECT_FALSE(refused.ok());
            EXPECT_TRUE(Contains(refused.message(), expected) ||
                        Contains(refused.message(), dir.File("Name.txt")))
                << refused.message();
        }
    }
}

// A symbolic link stays a link: no command creates a dangling link's target, and a deletion
// replaces the target, building its temporary file beside it.
TEST(NameFileTest, FollowsASymbolicLinkWithoutReplacingIt) {
    TempDir dir;
    TempDir elsewhere;
    const std::string link = dir.File("Name.txt");
    const std::string target = elsewhere.File("people.dat");
    std::filesystem::create_symlink(target, link);

    // To a reader a link without a target is like an absent file: 0 records. PrepareDatabase and
    // AddRecord would have to create the target and therefore refuse.
    EXPECT_EQ(CountRecords(dir.path()).count, 0);
    const Status dangling = PrepareDatabase(dir.path()).status;
    EXPECT_FALSE(dangling.ok());
    EXPECT_TRUE(Contains(dangling.message(), "リンク先のないシンボリックリンク"))
        << dangling.message();
    EXPECT_FALSE(AddRecord(dir.path(), test::SampleRecord(1)).status.ok());
    EXPECT_FALSE(test::Exists(target));

    // Once the target exists, the add and the deletion work through the link. A plain rename onto
    // Name.txt would replace the link and leave the target with its old records.
    test::WriteFile(target, test::SampleDatabase(3));
    ASSERT_TRUE(AddRecord(dir.path(), test::SampleRecord(4)).status.ok());
    const DeleteResult deleted = DeleteRecord(dir.path(), 2);
    ASSERT_TRUE(deleted.status.ok()) << deleted.status.message();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::string expected = test::SampleDatabase(4);
    // Four records less bytes 80 to 159, which are record 2.
    expected.erase(80, 80);
    EXPECT_EQ(test::ReadFile(target), expected);
    // Both folders are looked at, since a temporary file could have been left beside the link or
    // beside its target.
    EXPECT_FALSE(test::Exists(elsewhere.File("Eman.txt")));
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
}

TEST(NameFileTest, StartUpClearsALeftoverTemporaryFile) {
    TempDir dir;
    const std::string database = test::SampleDatabase(2);
    EXPECT_TRUE(RemoveLeftoverTemp(dir.path()).ok());  // nothing to do

    test::WriteFile(dir.File("Name.txt"), database);
    test::WriteFile(dir.File("Eman.txt"), "half a deletion");
    // With Name.txt present, the database is still whole and Eman.txt is only an unfinished copy,
    // so it may be removed.
    EXPECT_TRUE(RemoveLeftoverTemp(dir.path()).ok());
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), database);

    // Without Name.txt an Eman.txt (a killed import's half file, or an older program's whole
    // database) is never taken as the database: it is kept aside and the user told where.
    std::filesystem::rename(dir.File("Name.txt"), dir.File("Eman.txt"));
    const Status kept = RemoveLeftoverTemp(dir.path());
    // Keeping a file aside is a success, but its status carries a message, because the user now
    // starts with an empty database and has to learn where the old file is.
    ASSERT_TRUE(kept.ok());
    const std::vector<std::string> entries = test::Entries(dir.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with("Eman-") && entries[0].ends_with(".txt")) << entries[0];
    EXPECT_EQ(test::ReadFile(dir.File(entries[0])), database);
    EXPECT_TRUE(Contains(kept.message(), "空のデータベースで始めます")) << kept.message();
    EXPECT_TRUE(Contains(kept.message(), dir.File(entries[0]))) << kept.message();
    // With the orphan under another name, nothing stands in the way of a new empty database.
    EXPECT_EQ(PrepareDatabase(dir.path()).count, 0);
}

// Add and import, as the tests below run them.
using Write = std::function<Status(const std::string&, FileOps&)>;
// Both write SampleRecord(1), so a test can expect the same Name.txt from either. The list is
// static because a reference to it is returned.
const std::vector<Write>& Writes() {
    static const std::vector<Write> writes = {
        [](const std::string& dir, FileOps& ops) {
            return AddRecord(dir, test::SampleRecord(1), ops).status;
        },
        [](const std::string& dir, FileOps& ops) {
            return AppendRecords(dir, {test::SampleRecord(1)}, ops).status;
        },
    };
    return writes;
}

// The hyphen matters: it leaves out Eman.txt itself, so only files that were renamed to a name of
// their own are listed.
std::vector<std::string> KeptAside(const std::string& dir) {
    std::vector<std::string> kept;
    for (const std::string& entry : test::Entries(dir)) {
        if (entry.starts_with("Eman-")) kept.push_back(entry);
    }
    return kept;
}

// The clean-up cannot keep an orphaned Eman.txt aside (a file system that takes neither a
// renaming without replacing nor a hard link): start-up creates no Name.txt beside it, which
// would turn it into a leftover for the next add to remove. Adds are refused until it can be
// kept aside.
TEST(NameFileTest, StartUpCreatesNoNameTxtBesideAnEmanTxtItCouldNotKeepAside) {
    TempDir dir;
    const std::string database = test::SampleDatabase(2);
    test::WriteFile(dir.File("Eman.txt"), database);
    test::ScriptedFileOps noAside;
    // Failing this one operation makes it impossible to keep the file aside, while reading,
    // opening and the others still work.
    noAside.before = [](int, test::Op op) { return op == test::Op::RenameNoReplace ? EPERM : 0; };

    EXPECT_FALSE(RemoveLeftoverTemp(dir.path(), noAside).ok());
    const CountResult prepared = PrepareDatabase(dir.path(), noAside);
    // The start-up itself succeeds with 0 records, so the window can open although the clean-up
    // failed.
    ASSERT_TRUE(prepared.status.ok()) << prepared.status.message();
    EXPECT_EQ(prepared.count, 0);
    const Status refused = AddRecord(dir.path(), test::SampleRecord(1), noAside).status;
    EXPECT_TRUE(Contains(refused.message(), "データは追加されていません")) << refused.message();
    // After the failed clean-up, the start-up and the refused add, the only copy of the records
    // must be unchanged.
    EXPECT_EQ(test::ReadFile(dir.File("Eman.txt")), database);

    // Run with the ordinary file operations, the add tries again to keep the orphan aside,
    // succeeds and then stores its record. The refusal is thus not remembered anywhere and ends
    // with its cause.
    const Status added = AddRecord(dir.path(), test::SampleRecord(1)).status;
    ASSERT_TRUE(added.ok()) << added.message();
    const std::vector<std::string> kept = KeptAside(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(test::ReadFile(dir.File(kept[0])), database);
}

// An add or import that fails after keeping an orphaned Eman.txt aside still names where it
// went: no later message does.
TEST(NameFileTest, AFailedWriteStillSaysWhereTheOrphanedTemporaryWent) {
    for (const Write& write : Writes()) {
        TempDir dir;
        test::WriteFile(dir.File("Eman.txt"), test::SampleDatabase(2));
        test::ScriptedFileOps ops;
        // The lock is asked for after the orphan has been renamed, so the write fails when the
        // file already has its new name.
        ops.before = [](int, test::Op op) { return op == test::Op::Lock ? EIO : 0; };
        const Status failed = write(dir.path(), ops);
        ASSERT_FALSE(failed.ok());
        const std::vector<std::string> entries = test::Entries(dir.path());
        const auto aside = std::find_if(entries.begin(), entries.end(), [](const std::string& e) {
            return e.starts_with("Eman-");
        });
        ASSERT_NE(aside, entries.end());
        EXPECT_TRUE(Contains(failed.message(), "データは追加されていません")) << failed.message();
        // The new path must be in the failure's own message: the next start finds no Eman.txt any
        // more and has nothing to report.
        EXPECT_TRUE(Contains(failed.message(), dir.File(*aside))) << failed.message();
    }
}

// Name.txt vanishes just before the writer opens it (an older program's deletion that removes
// Name.txt before renaming its Eman.txt): the writer then creates Name.txt, and the Eman.txt
// beside it, the whole database, is kept aside instead of being cleared away as a leftover.
TEST(NameFileTest, AWriterKeepsAsideAnEmanTxtWhoseNameTxtVanished) {
    for (const Write& write : Writes()) {
        TempDir dir;
        const std::string database = test::SampleDatabase(3);
        test::WriteFile(dir.File("Name.txt"), database);
        test::WriteFile(dir.File("Eman.txt"), database);
        test::ScriptedFileOps ops;
        bool removed = false;
        ops.before = [&](int, test::Op op) {
            // The first open is the moment between the writer's look at the folder and its use of
            // Name.txt, so what it saw is out of date. The flag takes the result of the removal,
            // which limits it to one time; a Name.txt the writer creates afterwards is left alone.
            if (op == test::Op::Open && !removed)
                removed = std::filesystem::remove(dir.File("Name.txt"));
            return 0;
        };
        const Status status = write(dir.path(), ops);
        ASSERT_TRUE(removed);
        ASSERT_TRUE(status.ok()) << status.message();
        const std::vector<std::string> kept = KeptAside(dir.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(test::ReadFile(dir.File(kept[0])), database);
        EXPECT_TRUE(Contains(status.message(), dir.File(kept[0]))) << status.message();
        // The new Name.txt holds the added record alone. The old records are not merged into it;
        // they are in the file kept aside.
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), test::SampleDatabase(1));
    }
}

// A kept Eman.txt never takes the name of one kept before, even when looking at the names fails.
TEST(NameFileTest, AKeptEmanTxtNeverReplacesAnEarlierOne) {
    TempDir dir;
    // The names carry the local time to the second. Taking this second and the next two makes sure
    // that the first name the clean-up would choose is in use, even if the clock moves on while
    // the test runs.
    std::vector<std::string> earlier;  // under the names of this second and the next two
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t < now + 3; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        earlier.push_back("Eman-" + std::string(stamp) + ".txt");
        test::WriteFile(dir.File(earlier.back()), "earlier " + earlier.back());
    }
    const std::string orphan = test::SampleDatabase(2);
    test::WriteFile(dir.File("Eman.txt"), orphan);
    test::ScriptedFileOps ops;
    // Looking for a file under such a name fails, so the clean-up cannot learn that the name is
    // taken. Only a rename that refuses to replace an existing file then protects the earlier
    // ones. The path is read from the last log entry, which belongs to the operation being asked
    // about.
    ops.before = [&ops](int, test::Op op) {
        return op == test::Op::Exists && Contains(ops.log.back().path, "Eman-") ? EIO : 0;
    };
    const Status kept = RemoveLeftoverTemp(dir.path(), ops);
    ASSERT_TRUE(kept.ok()) << kept.message();
    for (const std::string& name : earlier) {
        EXPECT_EQ(test::ReadFile(dir.File(name)), "earlier " + name);
    }
    const std::vector<std::string> all = KeptAside(dir.path());
    ASSERT_EQ(all.size(), earlier.size() + 1);
    // The name chosen depends on the clock and on the collision, so the new file is found as the
    // one that was not there before.
    const auto added = std::find_if(all.begin(), all.end(), [&](const std::string& name) {
        return std::find(earlier.begin(), earlier.end(), name) == earlier.end();
    });
    ASSERT_NE(added, all.end());
    EXPECT_EQ(test::ReadFile(dir.File(*added)), orphan);
    EXPECT_TRUE(Contains(kept.message(), dir.File(*added))) << kept.message();
}

// Each write and the start-up's clean-up look at the place they write to once.
TEST(NameFileTest, AWriteLooksAtItsPlaceOnce) {
    // A copy, because the clean-up is added to the list for this test only and the shared one must
    // stay as it is.
    std::vector<Write> writes = Writes();
    writes.push_back(
        [](const std::string& dir, FileOps& ops) { return RemoveLeftoverTemp(dir, ops); });
    // Without Name.txt the Eman.txt is kept aside, with it the file is removed. Both ways must
    // come from a single look at the folder, since a second one could give a different answer from
    // the first.
    for (const bool nameTxt : {false, true}) {
        for (const Write& write : writes) {
            TempDir dir;
            if (nameTxt) test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(1));
            test::WriteFile(dir.File("Eman.txt"), "left over");
            test::ScriptedFileOps ops;
            ASSERT_TRUE(write(dir.path(), ops).ok());
            EXPECT_EQ(std::count_if(ops.log.begin(), ops.log.end(),
                                    [&](const test::OpEntry& e) {
                                        return e.op == test::Op::Entry && e.path == dir.path();
                                    }),
                      1);
        }
    }
}

// Start-up without Name.txt: a folder that cannot be looked at is a failure naming the reason,
// and nothing is created.
TEST(NameFileTest, StartUpReportsAPlaceThatCannotBeLookedAt) {
    // The folder is looked at first and Name.txt second, so entry chooses which of the two fails,
    // and path gives the one the message must name.
    struct Case {
        int entry;         // the lstat that fails
        const char* what;  // the message's first line
        std::string (*path)(const TempDir&);
    };
    const Case cases[] = {
        {1, "Name.txt のフォルダーを調べられませんでした。",
         [](const TempDir& dir) { return dir.path(); }},
        {2, "Name.txt を調べられませんでした。",
         [](const TempDir& dir) { return dir.File("Name.txt"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::ScriptedFileOps ops;
        int entries = 0;
        ops.before = [&](int, test::Op op) {
            // The counter stands after the test for the kind of operation, so other operations do
            // not move it on.
            return op == test::Op::Entry && ++entries == c.entry ? EIO : 0;
        };
        const CountResult prepared = PrepareDatabase(dir.path(), ops);
        EXPECT_FALSE(prepared.status.ok());
        // The message is compared whole, in three lines: what failed, the path, and the reason
        // taken from the errno.
        EXPECT_EQ(prepared.status.message(), std::string(c.what) + "\nファイル: " + c.path(dir) +
                                                 "\n理由: 入出力エラーが発生しました");
        EXPECT_FALSE(test::Exists(dir.File("Name.txt")));
    }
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
    // The deletion must test whether Name.txt itself may be written. Going by the folder's
    // permissions alone, it would replace a file that the user had protected.
    for (const Status& refused : {AddRecord(dir.path(), test::SampleRecord(3)).status,
                                  DeleteRecord(dir.path(), 1).status}) {
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(Contains(refused.message(), "Name.txt を開けませんでした。"))
            << refused.message();
        EXPECT_TRUE(Contains(refused.message(), "理由: アクセスが拒否されました"))
            << refused.message();
        EXPECT_TRUE(Contains(refused.message(), dir.File("Name.txt")));
    }

    // A read-only directory refuses the temporary file.
    ASSERT_EQ(chmod(dir.File("Name.txt").c_str(), 0644), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    const Status remove = DeleteRecord(dir.path(), 1).status;
    EXPECT_FALSE(remove.ok());
    EXPECT_TRUE(Contains(remove.message(), "一時ファイル Eman.txt を作成できませんでした。"))
        << remove.message();
    EXPECT_TRUE(Contains(remove.message(), dir.File("Eman.txt")));
    EXPECT_TRUE(Contains(remove.message(), "データは削除されていません。"));

    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    // Without write permission on the folder, the files in it could not be removed afterwards.
    chmod(dir.path().c_str(), 0755);
}

}  // namespace
}  // namespace kirobu
