// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "DatabaseOperation.h"
#include "TestSupport.h"

namespace kirobu {
namespace {

using test::Change;
using test::Op;

// It must differ from 0 and 1, with which the child reports a finished or failed change, and from
// the -1 of RunAndCrash itself.
constexpr int kCrashed = 86;

// Runs the change in a child process that dies at its k-th file operation, before performing it;
// returns the child's exit code.
int RunAndCrash(Change change, int size, const std::string& dir, std::size_t k) {
    const pid_t pid = fork();
    if (pid == 0) {
        test::ScriptedFileOps ops;
        ops.before = [k](int n, Op) {
            // _exit runs no destructors or exit handlers, so nothing in the child can tidy up its
            // files first. Data already handed to the kernel survives, so this imitates the death
            // of a process, not a power cut; the tests of the sync order below deal with that
            // side.
            if (static_cast<std::size_t>(n) == k) _exit(kCrashed);
            return 0;
        };
        // The child has to end here even when no crash came, or it would return into the test
        // runner and carry on with the remaining tests as a second copy.
        _exit(test::RunChange(change, size, dir, ops).ok() ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal also yields -1, so an accidental crash is not taken for the
    // planned one.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Wherever the process dies, Name.txt is the old database or the new one, and the start-up
// after it removes what is left of the temporary file.
TEST(CrashTest, NameFileIsTheOldOrTheNewDatabaseWhereverTheProcessDies) {
    const std::pair<Change, int> cases[] = {{Change::Add, 0},    {Change::Add, 2},
                                            {Change::Add, 100},  {Change::Delete, 1},
                                            {Change::Delete, 2}, {Change::Delete, 100}};
    for (const auto& [change, size] : cases) {
        const std::string before = test::SampleDatabase(size);
        const std::string after = test::ChangedDatabase(change, size);
        std::size_t total = 0;
        {
            // An uninterrupted run first counts the file operations, which sets how many crash
            // points the loop below has to try.
            test::TempDir dir;
            test::WriteFile(dir.File("Name.txt"), before);
            test::ScriptedFileOps ops;
            ASSERT_TRUE(test::RunChange(change, size, dir.path(), ops).ok());
            total = ops.log.size();
        }
        // The extra round past the total is the control: with 7 operations, k from 1 to 7 kills
        // the child and k = 8 lets it finish with exit code 0.
        for (std::size_t k = 1; k <= total + 1; ++k) {
            SCOPED_TRACE(testing::Message()
                         << test::ChangeName(change) << " on " << size << ", dies at " << k);
            test::TempDir dir;
            test::WriteFile(dir.File("Name.txt"), before);
            ASSERT_EQ(RunAndCrash(change, size, dir.path(), k), k <= total ? kCrashed : 0);
            // A missing Name.txt becomes a text that equals neither database, so losing the file
            // fails the check below.
            const std::string found = test::ReadFile(dir.File("Name.txt")).value_or("<absent>");
            EXPECT_TRUE(found == before || found == after);
            if (k > total) {
                EXPECT_EQ(found, after);
            }

            EXPECT_TRUE(RemoveLeftoverTemp(dir.path()).ok());
            EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
            // The clean-up may remove only the temporary file; whichever database the crash left
            // must still be there unchanged.
            EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), found);
        }
    }
}

// Gives the index of the last matching entry, or -1 if there is none. The distance from the
// reverse iterator to rend is one more than the forward index: a match at index 3 is 4 steps from
// rend.
std::ptrdiff_t LastIndex(const std::vector<test::OpEntry>& log, Op op, const std::string& path) {
    const auto it = std::find_if(log.rbegin(), log.rend(), [&](const test::OpEntry& e) {
        return e.op == op && e.path == path;
    });
    return it == log.rend() ? -1 : std::distance(it, log.rend()) - 1;
}

// The expected order is write and set mode, sync, rename, sync of the directory. As write must be
// at least 0 and each later index greater, the chain also proves that the sync, the rename and the
// directory sync took place.
TEST(CrashTest, DeletionRenamesOnlyAWrittenAndSyncedTemporaryFile) {
    test::TempDir dir;
    const std::string name = dir.File("Name.txt");
    const std::string temp = dir.File("Eman.txt");
    test::WriteFile(name, test::SampleDatabase(3));
    test::ScriptedFileOps ops;
    ASSERT_TRUE(DeleteRecord(dir.path(), 2, std::nullopt, ops).status.ok());

    const std::ptrdiff_t setMode = LastIndex(ops.log, Op::SetMode, temp);
    const std::ptrdiff_t write = LastIndex(ops.log, Op::Write, temp);
    const std::ptrdiff_t sync = LastIndex(ops.log, Op::Sync, temp);
    const std::ptrdiff_t rename = LastIndex(ops.log, Op::Rename, temp);
    const std::ptrdiff_t syncDir = LastIndex(ops.log, Op::SyncDir, dir.path());
    EXPECT_GE(setMode, 0);
    EXPECT_LT(setMode, sync);  // the sync makes the permissions durable with the records
    EXPECT_GE(write, 0);
    EXPECT_LT(write, sync);
    EXPECT_LT(sync, rename);
    EXPECT_LT(rename, syncDir);
    EXPECT_EQ(ops.log[static_cast<std::size_t>(rename)].target, name);
    for (const test::OpEntry& e : ops.log) {
        SCOPED_TRACE(test::OpName(e.op));
        // Name.txt is never changed in place or moved away, so the old database stays whole until
        // the rename puts the new file over it.
        EXPECT_FALSE(e.path == name &&
                     (e.op == Op::Write || e.op == Op::Truncate || e.op == Op::SetMode ||
                      e.op == Op::Unlink || e.op == Op::Rename));
    }
}

TEST(CrashTest, AddSyncsItsRecordBeforeReportingSuccess) {
    test::TempDir dir;
    const std::string name = dir.File("Name.txt");
    test::WriteFile(name, test::SampleDatabase(2));
    test::ScriptedFileOps ops;
    ASSERT_TRUE(AddRecord(dir.path(), test::SampleRecord(3), ops).status.ok());
    const std::ptrdiff_t write = LastIndex(ops.log, Op::Write, name);
    EXPECT_GE(write, 0);
    // Both are last occurrences, so no write to Name.txt may follow the final sync.
    EXPECT_LT(write, LastIndex(ops.log, Op::Sync, name));
    EXPECT_LT(LastIndex(ops.log, Op::Lock, name), write);
}

// A new Name.txt is made durable in its directory before the first record goes into it.
TEST(CrashTest, TheFirstAddSyncsTheDirectoryAfterCreatingNameTxt) {
    // The directory starts without a Name.txt, so AddRecord has to create it. Syncing a file does
    // not by itself make its directory entry durable, hence the separate sync of the directory.
    test::TempDir dir;
    test::ScriptedFileOps ops;
    ASSERT_TRUE(AddRecord(dir.path(), test::SampleRecord(1), ops).status.ok());
    const std::ptrdiff_t syncDir = LastIndex(ops.log, Op::SyncDir, dir.path());
    EXPECT_GE(syncDir, LastIndex(ops.log, Op::Open, dir.File("Name.txt")));
    EXPECT_LT(syncDir, LastIndex(ops.log, Op::Write, dir.File("Name.txt")));
}

}  // namespace
}  // namespace kirobu
