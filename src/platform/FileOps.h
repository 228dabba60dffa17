// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kirobu {

// How a file is opened. Opening never blocks on a FIFO or a device: the caller checks the type.
enum class OpenMode {
    Read,             // read only, an existing file; the database when it is only read
    ReadWrite,        // read and write, an existing file; the database when it is changed
    CreateExclusive,  // read and write, a new file with mode 0600; fails with EEXIST for any
                      // existing entry, a symbolic link included, so no link is ever followed
};

enum class FileType {
    Regular,
    Directory,
    Fifo,
    Socket,
    CharacterDevice,
    BlockDevice,
    SymbolicLink,
    Other
};

// What a directory entry is, its own (a symbolic link is not followed).
struct EntryInfo {
    bool exists = false;
    FileType type = FileType::Other;
    unsigned mode = 0;        // st_mode & 07777
    std::uint32_t owner = 0;  // the owner's user id
};

// The identity of a file: the same device and inode mean the same file.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// The file operations of every reader and writer, behind one interface so that tests can make
// any one of them fail or end the process there. Every function returns 0 on success or the
// errno value of the failure; results come back through the out-parameters.
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int Open(const std::string& path, OpenMode mode, int& fd) = 0;
    // Reads up to size bytes at offset; done < size only at the end of the file.
    virtual int Read(int fd, void* buffer, std::size_t size, std::int64_t offset,
                     std::size_t& done) = 0;
    // Writes up to size bytes at offset; done may be less than size (a short write).
    virtual int Write(int fd, const void* buffer, std::size_t size, std::int64_t offset,
                      std::size_t& done) = 0;
    virtual int Sync(int fd) = 0;
    // The descriptor is released even when this reports an error.
    virtual int Close(int fd) = 0;
    virtual int Length(int fd, std::int64_t& length) = 0;
    // The permission bits of the open file (st_mode & 07777).
    virtual int Mode(int fd, unsigned& mode) = 0;
    virtual int SetMode(int fd, unsigned mode) = 0;
    virtual int Type(int fd, FileType& type) = 0;
    // Waits a few seconds at most for the exclusive writer's lock of the open file (released by
    // its close); EWOULDBLOCK when another program held it all that time.
    virtual int Lock(int fd) = 0;
    // The identity of the open file, and of the file a path names now (links followed).
    virtual int IdOf(int fd, FileId& id) = 0;
    virtual int IdOfPath(const std::string& path, FileId& id) = 0;
    // The path of the file itself when path is a symbolic link (links resolved), else path.
    virtual int LinkTarget(const std::string& path, std::string& target) = 0;
    // Whether a directory entry of that name exists (a dangling symbolic link counts).
    virtual int Exists(const std::string& path, bool& exists) = 0;
    // The entry itself (lstat); an absent one is no error: info.exists is false.
    virtual int Entry(const std::string& path, EntryInfo& info) = 0;
    virtual int Truncate(int fd, std::int64_t length) = 0;
    // Replaces to by from atomically.
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // Renames from to to, which must not exist yet: EEXIST when an entry of that name does (a
    // dangling symbolic link too), and it is never replaced.
    virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
    // Makes the directory's entries (a rename, a new file) durable.
    virtual int SyncDirectory(const std::string& dir) = 0;
    virtual int Unlink(const std::string& path) = 0;
};

// How long a writer waits for another program's lock: long enough for any add or delete, short
// enough that the window never seems frozen.
inline constexpr std::chrono::milliseconds kWritersLockWait{4000};

// The real operations on POSIX files.
class PosixFileOps final : public FileOps {
public:
    explicit PosixFileOps(std::chrono::milliseconds lockWait = kWritersLockWait)
        : lockWait_(lockWait) {}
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
    std::chrono::milliseconds lockWait_;
};

// The process-wide real implementation, the default of every file function.
FileOps& DefaultFileOps();

}  // namespace kirobu
