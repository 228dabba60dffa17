// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "namedb/NameFile.h"

namespace kirobu {

// Supplies the file tests with readable failure output, predictable sample records and a file
// layer that can be made to fail. Each ScriptedFileOps operation passes through Begin, which logs
// it and asks the before hook, and then normally goes on to the real operation. Open and Close
// keep a map from descriptor to path, so that calls knowing only a descriptor are still logged
// with their file.
void PrintTo(const NameRecord& r, std::ostream* os) {
    *os << "{姓 \"" << r.姓 << "\" 名 \"" << r.名 << "\" " << r.strokes[kS1] << ','
        << r.strokes[kS2] << ',' << r.strokes[kS3] << ',' << r.strokes[kM1] << ',' << r.strokes[kM2]
        << ',' << r.strokes[kM3] << " 性別 " << r.性別 << " 年齢 " << r.年齢 << " 備考 \"" << r.備考
        << "\"}";
}

}  // namespace kirobu

namespace kirobu::test {

std::string FixtureBytes() {
    // A fixture that can't be read fails here at value() instead of passing as an empty database.
    return ReadFile(std::string(KIROBU_TEST_DATA_DIR) + "/namedb/Name.txt").value();
}

// Every field follows from the number, so a test can rebuild the expected record. Number 25 gives
// 鈴木 太郎25, kS1 2, kM1 1, 性別 1, 年齢 2 and the memo "番号 25". The name repeats after 100 numbers; the
// memo holds the full number and keeps records distinct.
NameRecord SampleRecord(int number) {
    NameRecord r;
    r.姓 = number % 2 == 0 ? "佐藤" : "鈴木";
    r.名 = "太郎" + std::to_string(number % 100);
    r.strokes[kS1] = static_cast<std::int16_t>(number % 24 + 1);
    r.strokes[kM1] = static_cast<std::int16_t>(number / 24 % 24);
    r.性別 = static_cast<std::int16_t>(number % 3);
    r.年齢 = static_cast<std::int16_t>(number % 2 + 1);
    r.備考 = "番号 " + std::to_string(number);
    return r;
}

std::string SampleDatabase(int count) {
    std::string bytes;
    // Numbering starts at 1, so a smaller database is a byte prefix of a larger one, and the first
    // record is SampleRecord(1).
    for (int i = 1; i <= count; ++i) bytes += EncodeNameRecord(SampleRecord(i)).value();
    return bytes;
}

const char* OpName(Op op) {
    // Indexed by the value of Op, so the names must stay in the order of the enum. A new operation
    // needs its name at the same place, or later names shift or the index runs past the end.
    static const char* const names[] = {
        "open",    "read",   "write",    "sync",       "close",   "length",         "mode",
        "setmode", "exists", "truncate", "rename",     "syncdir", "unlink",         "type",
        "lock",    "idof",   "idofpath", "linktarget", "entry",   "renamenoreplace"};
    return names[static_cast<int>(op)];
}

int ScriptedFileOps::Begin(Op op, const std::string& path, const std::string& target) {
    // Logged before the hook is asked, so the first call has number 1 and a call the hook fails is
    // still logged and counted.
    log.push_back({op, path, target});
    return before(static_cast<int>(log.size()), op);
}

std::string ScriptedFileOps::PathOf(int fd) const {
    const auto it = paths_.find(fd);
    // A descriptor that was not opened through this object, or is already closed, is logged with
    // an empty path.
    return it == paths_.end() ? std::string() : it->second;
}

int ScriptedFileOps::Open(const std::string& path, OpenMode mode, int& fd) {
    if (const int error = Begin(Op::Open, path)) return error;
    const int error = real_.Open(path, mode, fd);
    // Recorded only on success, since a failed open leaves no descriptor to look up later.
    if (error == 0) paths_[fd] = path;
    return error;
}

int ScriptedFileOps::Read(int fd, void* buffer, std::size_t size, std::int64_t offset,
                          std::size_t& done) {
    if (const int error = Begin(Op::Read, PathOf(fd))) return error;
    return real_.Read(fd, buffer, size, offset, done);
}

int ScriptedFileOps::Write(int fd, const void* buffer, std::size_t size, std::int64_t offset,
                           std::size_t& done) {
    if (const int error = Begin(Op::Write, PathOf(fd))) return error;
    // A shortened write still returns the real call's result, with the smaller amount in done.
    // With a limit of 30, a request for 80 bytes passes on 30, and the caller has to write the
    // rest itself.
    return real_.Write(fd, buffer, std::min(size, writeLimit), offset, done);
}

int ScriptedFileOps::Sync(int fd) {
    if (const int error = Begin(Op::Sync, PathOf(fd))) return error;
    return real_.Sync(fd);
}

int ScriptedFileOps::Close(int fd) {
    // Unlike the other operations, a scripted error does not return early here. Begin must run
    // before the erase, because the log entry takes its path from the map.
    const int error = Begin(Op::Close, PathOf(fd));
    // The system may hand out the same number again, so the old path must not stay attached to it.
    paths_.erase(fd);
    const int closeError = real_.Close(fd);
    // The scripted error takes precedence over the result of the real close.
    return error != 0 ? error : closeError;
}

int ScriptedFileOps::Length(int fd, std::int64_t& length) {
    if (const int error = Begin(Op::Length, PathOf(fd))) return error;
    return real_.Length(fd, length);
}

int ScriptedFileOps::Mode(int fd, unsigned& mode) {
    if (const int error = Begin(Op::Mode, PathOf(fd))) return error;
    return real_.Mode(fd, mode);
}

int ScriptedFileOps::SetMode(int fd, unsigned mode) {
    if (const int error = Begin(Op::SetMode, PathOf(fd))) return error;
    return real_.SetMode(fd, mode);
}

int ScriptedFileOps::Type(int fd, FileType& type) {
    if (const int error = Begin(Op::Type, PathOf(fd))) return error;
    return real_.Type(fd, type);
}

int ScriptedFileOps::Lock(int fd) {
    if (const int error = Begin(Op::Lock, PathOf(fd))) return error;
    return real_.Lock(fd);
}

int ScriptedFileOps::IdOf(int fd, FileId& id) {
    if (const int error = Begin(Op::IdOf, PathOf(fd))) return error;
    return real_.IdOf(fd, id);
}

int ScriptedFileOps::IdOfPath(const std::string& path, FileId& id) {
    if (const int error = Begin(Op::IdOfPath, path)) return error;
    return real_.IdOfPath(path, id);
}

int ScriptedFileOps::LinkTarget(const std::string& path, std::string& target) {
    if (const int error = Begin(Op::LinkTarget, path)) return error;
    return real_.LinkTarget(path, target);
}

int ScriptedFileOps::Entry(const std::string& path, EntryInfo& info) {
    if (const int error = Begin(Op::Entry, path)) return error;
    return real_.Entry(path, info);
}

int ScriptedFileOps::Exists(const std::string& path, bool& exists) {
    if (const int error = Begin(Op::Exists, path)) return error;
    return real_.Exists(path, exists);
}

int ScriptedFileOps::Truncate(int fd, std::int64_t length) {
    if (const int error = Begin(Op::Truncate, PathOf(fd))) return error;
    return real_.Truncate(fd, length);
}

int ScriptedFileOps::Rename(const std::string& from, const std::string& to) {
    if (const int error = Begin(Op::Rename, from, to)) return error;
    return real_.Rename(from, to);
}

int ScriptedFileOps::RenameNoReplace(const std::string& from, const std::string& to) {
    if (const int error = Begin(Op::RenameNoReplace, from, to)) return error;
    return real_.RenameNoReplace(from, to);
}

int ScriptedFileOps::SyncDirectory(const std::string& dir) {
    if (const int error = Begin(Op::SyncDir, dir)) return error;
    return real_.SyncDirectory(dir);
}

int ScriptedFileOps::Unlink(const std::string& path) {
    if (const int error = Begin(Op::Unlink, path)) return error;
    return real_.Unlink(path);
}

}  // namespace kirobu::test
