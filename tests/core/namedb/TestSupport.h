// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "namedb/NameRecord.h"
#include "platform/FileOps.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
// Shows a record in test failures.
void PrintTo(const NameRecord& record, std::ostream* os);
}  // namespace kirobu

namespace kirobu::test {

// The bytes of the fixture Name.txt in tests/data/namedb, written by hand from the layout.
std::string FixtureBytes();
// A database of count distinct encoded records.
std::string SampleDatabase(int count);
NameRecord SampleRecord(int number);

enum class Op {
    Open,
    Read,
    Write,
    Sync,
    Close,
    Length,
    Mode,
    SetMode,
    Exists,
    Truncate,
    Rename,
    SyncDir,
    Unlink,
    Type,
    Lock,
    IdOf,
    IdOfPath,
    LinkTarget,
    Entry,
    RenameNoReplace
};
const char* OpName(Op op);

struct OpEntry {
    Op op;
    std::string path;    // the file the operation is on; for a rename its source
    std::string target;  // for a rename
};

// Real file operations that log every call and ask `before` first: a non-zero answer fails the
// call with that errno without performing it (a failed close still releases the descriptor).
class ScriptedFileOps final : public FileOps {
public:
    std::function<int(int number, Op op)> before = [](int, Op) { return 0; };
    std::vector<OpEntry> log;
    std::size_t writeLimit = SIZE_MAX;  // a write takes at most this many bytes (a short write)

    int Open(const std::string& path, OpenMode mode, int& fd) override;
    int Read(int fd, void* buffer, std::size_t size, std::int64_t offset,
             std::size_t& done) override;
    int Write(int fd, const void* buffer, std::size_t size, std::int64_t offset,
              std::size_t& done) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Length(int fd, std::int64_t& length) override;
    int Mode(int fd, unsigned& mode) override;
    int SetMode(int fd, unsigned mode) override;
    int Type(int fd, FileType& type) override;
    int Lock(int fd) override;
    int IdOf(int fd, FileId& id) override;
    int IdOfPath(const std::string& path, FileId& id) override;
    int LinkTarget(const std::string& path, std::string& target) override;
    int Exists(const std::string& path, bool& exists) override;
    int Entry(const std::string& path, EntryInfo& info) override;
    int Truncate(int fd, std::int64_t length) override;
    int Rename(const std::string& from, const std::string& to) override;
    int RenameNoReplace(const std::string& from, const std::string& to) override;
    int SyncDirectory(const std::string& dir) override;
    int Unlink(const std::string& path) override;

private:
    int Begin(Op op, const std::string& path, const std::string& target = {});
    std::string PathOf(int fd) const;

    PosixFileOps real_;
    std::map<int, std::string> paths_;
};

}  // namespace kirobu::test
