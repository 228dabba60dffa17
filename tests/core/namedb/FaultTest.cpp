// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "DatabaseOperation.h"
#include "TestSupport.h"

namespace kirobu {
namespace {

using test::Change;
using test::Op;

struct FaultCase {
    Change change;
    int size;
    int error;
    const char* errorName;
    const char* reason;  // the words the message must give for the error
    bool persistent;     // the failing operation keeps failing every later time it is called
};

std::string Describe(const FaultCase& c) {
    return std::string(test::ChangeName(c.change)) + std::to_string(c.size) + "_" + c.errorName +
           (c.persistent ? "_Persistent" : "_Once");
}

std::string CaseName(const testing::TestParamInfo<FaultCase>& info) {
    return Describe(info.param);
}

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << Describe(c);
}

std::vector<FaultCase> AllCases() {
    struct Error {
        int error;
        const char* name;
        const char* reason;
    };
    const Error errors[] = {{EIO, "EIO", "入出力エラーが発生しました"},
                            {ENOSPC, "ENOSPC", "ディスクに空きがありません"},
                            {EROFS, "EROFS", "書き込みが禁止されています"}};
    std::vector<FaultCase> cases;
    for (Change change : {Change::Add, Change::Delete}) {
        for (int size : {0, 1, 2, 100}) {
            for (const Error& e : errors) {
                for (bool persistent : {false, true}) {
                    cases.push_back({change, size, e.error, e.name, e.reason, persistent});
                }
            }
        }
    }
    return cases;
}

class FaultTest : public testing::TestWithParam<FaultCase> {};

// Fails the k-th file operation, for every k the operation reaches. Only a close (of a file
// that was only read or already synced) and the directory sync after the rename may fail without
// failing the operation: the change is then complete. Everything else must leave Name.txt as it
// was and no Eman.txt behind, and report the error.
TEST_P(FaultTest, AFailedOperationLeavesTheDatabaseAsItWas) {
    const FaultCase c = GetParam();
    const std::string before = test::SampleDatabase(c.size);
    const std::string after = test::ChangedDatabase(c.change, c.size);

    std::size_t total = 0;
    {
        test::TempDir dir;
        test::WriteFile(dir.File("Name.txt"), before);
        test::ScriptedFileOps ops;
        const Status status = test::RunChange(c.change, c.size, dir.path(), ops);
        ASSERT_EQ(status.ok(), test::ChangeAllowed(c.change, c.size)) << status.message();
        total = ops.log.size();
    }

    for (std::size_t k = 1; k <= total; ++k) {
        test::TempDir dir;
        test::WriteFile(dir.File("Name.txt"), before);
        std::optional<Op> failed;
        test::ScriptedFileOps ops;
        ops.before = [&](int n, Op op) {
            if (static_cast<std::size_t>(n) == k) failed = op;
            const bool fails = static_cast<std::size_t>(n) == k || (c.persistent && failed == op);
            return fails ? c.error : 0;
        };
        const Status status = test::RunChange(c.change, c.size, dir.path(), ops);
        ASSERT_TRUE(failed.has_value());
        SCOPED_TRACE(testing::Message() << "operation " << k << ": " << test::OpName(*failed));

        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
        if (!test::ChangeAllowed(c.change, c.size)) {
            EXPECT_FALSE(status.ok());
            EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
        } else if (*failed == Op::Close || *failed == Op::SyncDir) {
            EXPECT_TRUE(status.ok()) << status.message();
            EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), after);
            EXPECT_EQ(status.message().empty(), *failed == Op::Close) << status.message();
        } else {
            EXPECT_FALSE(status.ok());
            EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
            EXPECT_NE(status.message().find(std::string("理由: ") + c.reason), std::string::npos)
                << status.message();
            EXPECT_NE(status.message().find(dir.path()), std::string::npos) << status.message();
            if (c.change == Change::Add && (*failed == Op::Write || *failed == Op::Sync)) {
                EXPECT_NE(status.message().find("Name.txt は書き込み前の状態"), std::string::npos)
                    << status.message();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFaults, FaultTest, testing::ValuesIn(AllCases()), CaseName);

// A disk that fills up in the middle of a record takes part of it before refusing the rest.
TEST(WriteFaultTest, ADiskFullInTheMiddleOfARecordIsUndone) {
    for (Change change : {Change::Add, Change::Delete}) {
        SCOPED_TRACE(test::ChangeName(change));
        test::TempDir dir;
        const std::string before = test::SampleDatabase(2);
        test::WriteFile(dir.File("Name.txt"), before);
        test::ScriptedFileOps ops;
        ops.writeLimit = 30;
        int writes = 0;
        ops.before = [&](int, Op op) { return op == Op::Write && ++writes == 3 ? ENOSPC : 0; };
        const Status status = test::RunChange(change, 2, dir.path(), ops);
        EXPECT_EQ(writes, 3);
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
        if (change == Change::Add) {
            EXPECT_NE(
                status.message().find("Name.txt は書き込み前の状態（160 バイト）に戻しました。"),
                std::string::npos)
                << status.message();
        }
    }
}

// An add over a partial last record that fails leaves the partial record as it was.
TEST(WriteFaultTest, AFailedAddOverAPartialRecordPutsTheLengthBack) {
    test::TempDir dir;
    const std::string before = test::SampleDatabase(3).substr(0, 200);
    test::WriteFile(dir.File("Name.txt"), before);
    test::ScriptedFileOps ops;
    ops.before = [](int, Op op) { return op == Op::Sync ? EIO : 0; };
    EXPECT_FALSE(AddRecord(dir.path(), test::SampleRecord(9), ops).status.ok());
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), before);
}

}  // namespace
}  // namespace kirobu
