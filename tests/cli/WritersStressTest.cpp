// SPDX-License-Identifier: GPL-3.0-or-later
// Many writers on one Name.txt at once: kirobu-cli add and delete processes, and in the test's
// own process the window's path (read a record, delete it only if it is still what was read).
// Afterwards the file must hold exactly what a model of the successful changes predicts.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "namedb/NameFile.h"
#include "namedb/NameRecord.h"
#include "support/Files.h"
#include "support/TempDir.h"

extern char** environ;

namespace kirobu {
namespace {

// The memo is what tells the records apart: "初期N", "追加N" or "窓N".
NameRecord Person(const std::string& memo) {
    return {"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, memo};
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its stdout
};

Child Spawn(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    child.out = fds[0];
    return child;
}

// Waits for the child; its exit code and everything it printed.
std::pair<int, std::string> Finish(const Child& child) {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(child.out, buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(child.out);
    int status = 0;
    if (waitpid(child.pid, &status, 0) != child.pid || !WIFEXITED(status)) return {-1, out};
    return {WEXITSTATUS(status), out};
}

// The memo column of a line as list and delete print it.
std::string MemoOfLine(const std::string& line) {
    return line.substr(line.rfind('\t') + 1);
}

TEST(WritersStressTest, ConcurrentAddsAndDeletesLoseDoubleAndInventNothing) {
    constexpr int kInitial = 20;
    constexpr int kProcessAdds = 30;
    constexpr int kProcessDeletes = 10;
    constexpr int kWindowRounds = 15;
    const test::TempDir dir("kirobu-stress");
    std::multiset<std::string> expected;
    for (int i = 1; i <= kInitial; ++i) {
        const std::string memo = "初期" + std::to_string(i);
        ASSERT_TRUE(AddRecord(dir.path(), Person(memo)).status.ok());
        expected.insert(memo);
    }

    const std::string cli = std::string(KIROBU_PROGRAM_DIR) + "/kirobu-cli";
    std::vector<Child> adders;
    std::vector<Child> deleters;
    for (int i = 1; i <= kProcessAdds + kProcessDeletes; ++i) {
        // Deletes reach at most record 10: 20 records to start, 10 deletions by processes, and
        // the window threads add before each of their deletions, so record 10 always exists.
        if (i % 4 == 0) {
            deleters.push_back(Spawn(
                {cli, "delete", "--record", std::to_string(i % 10 + 1), "--data-dir", dir.path()}));
        } else {
            const std::string memo = "追加" + std::to_string(i);
            adders.push_back(
                Spawn({cli, "add", "--sei", "山田", "--mei", "太郎", "--sex", "男", "--age", "成人",
                       "--table-only", "--memo", memo, "--data-dir", dir.path()}));
            expected.insert(memo);
        }
    }

    // The window's path in two threads: add, and delete a record it read before, refused when
    // another writer changed or removed it meanwhile.
    std::mutex modelLock;
    std::vector<std::string> windowDeleted;
    int windowAdds = 0;
    auto window = [&](int thread) {
        for (int round = 1; round <= kWindowRounds; ++round) {
            const std::string memo = "窓" + std::to_string(thread * 100 + round);
            const AddResult added = AddRecord(dir.path(), Person(memo));
            const auto position = static_cast<std::int16_t>(round % 5 + 1);
            const ReadResult seen = ReadRecord(dir.path(), position);
            const DeleteResult deleted = DeleteRecord(dir.path(), position, seen.bytes);
            const std::lock_guard<std::mutex> guard(modelLock);
            if (added.status.ok()) {
                ++windowAdds;
                expected.insert(memo);
            }
            if (deleted.status.ok()) {
                EXPECT_EQ(deleted.deleted, seen.bytes);
                windowDeleted.push_back(
                    std::string(TrimSpaces(DecodeNameRecord(deleted.deleted).備考)));
            } else {
                EXPECT_TRUE(deleted.changed) << deleted.status.message();
            }
        }
    };
    std::thread first(window, 1);
    std::thread second(window, 2);
    first.join();
    second.join();
    EXPECT_EQ(windowAdds, 2 * kWindowRounds);

    for (const Child& child : adders) {
        const auto [code, out] = Finish(child);
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(out.empty());
    }
    std::vector<std::string> deleted = windowDeleted;
    for (const Child& child : deleters) {
        const auto [code, out] = Finish(child);
        EXPECT_EQ(code, 0);
        ASSERT_FALSE(out.empty());
        deleted.push_back(MemoOfLine(out.substr(0, out.size() - 1)));
    }
    for (const std::string& memo : deleted) {
        const auto it = expected.find(memo);
        ASSERT_NE(it, expected.end()) << "deleted twice or never added: " << memo;
        expected.erase(it);
    }

    const std::string bytes = test::ReadFile(dir.File("Name.txt")).value();
    ASSERT_EQ(bytes.size() % kNameRecordSize, 0U);
    std::multiset<std::string> found;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kNameRecordSize) {
        const NameRecord record = DecodeNameRecord(bytes.substr(offset, kNameRecordSize));
        found.insert(std::string(TrimSpaces(record.備考)));
        EXPECT_EQ(record.strokes[kS1], 3);  // an invented all-NUL record would show 0
    }
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
}

}  // namespace
}  // namespace kirobu
