// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileOps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kirobu {
namespace {

// Carries out file requests as POSIX system calls and hands back 0 or the errno value of the call
// that failed. A descriptor obtained from Open is passed to the reading, writing, locking and
// status methods and ends with Close. Reads and writes name their offset, so they neither use nor
// move the file position. The only state kept in the object is the lock wait, so everything else
// depends on the arguments and the file system.
int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
            return O_RDONLY;
        case OpenMode::ReadWrite:
            return O_RDWR;
        case OpenMode::CreateExclusive:
            return O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    return O_RDONLY;
}

FileType TypeOf(mode_t mode) {
    if (S_ISREG(mode)) return FileType::Regular;
    if (S_ISDIR(mode)) return FileType::Directory;
    if (S_ISFIFO(mode)) return FileType::Fifo;
    if (S_ISSOCK(mode)) return FileType::Socket;
    if (S_ISCHR(mode)) return FileType::CharacterDevice;
    if (S_ISBLK(mode)) return FileType::BlockDevice;
    // Only Entry can get this answer, because it uses lstat; Type examines a descriptor, and Open
    // does not yield one for a link itself.
    if (S_ISLNK(mode)) return FileType::SymbolicLink;
    return FileType::Other;
}

FileId IdOfStat(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it is cleared again at once,
// so reads and writes of a regular file behave as usual. A new file is the user's alone.
int PosixFileOps::Open(const std::string& path, OpenMode mode, int& fd) {
    do {
        fd = ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        // The number is no longer ours after the close, so the caller must not be left holding it.
        fd = -1;
        return error;
    }
    return 0;
}

int PosixFileOps::Read(int fd, void* buffer, std::size_t size, std::int64_t offset,
                       std::size_t& done) {
    done = 0;
    auto* bytes = static_cast<char*>(buffer);
    // One pread may return less than was asked for, so the loop goes on behind the bytes already
    // read. For 100 bytes from a 70-byte file, it may get 70, then 0, and end with done at 70 and
    // a return of 0.
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, size - done,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        // done keeps the count of bytes read before the error.
        if (n < 0) return errno;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Unlike Read, this stops after one successful pwrite, so a caller that needs everything written
// has to call again with buffer and offset moved on by done.
int PosixFileOps::Write(int fd, const void* buffer, std::size_t size, std::int64_t offset,
                        std::size_t& done) {
    done = 0;
    ssize_t n;
    do {
        n = ::pwrite(fd, buffer, size, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileOps::Sync(int fd) {
    return ::fsync(fd) != 0 ? errno : 0;
}

int PosixFileOps::Close(int fd) {
    // Linux releases the descriptor even when close fails, so it is never retried.
    return ::close(fd) != 0 ? errno : 0;
}

int PosixFileOps::Length(int fd, std::int64_t& length) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    length = st.st_size;
    return 0;
}

int PosixFileOps::Mode(int fd, unsigned& mode) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    // The mask drops the file type bits: 0100644 becomes 0644.
    mode = static_cast<unsigned>(st.st_mode) & 07777U;
    return 0;
}

int PosixFileOps::SetMode(int fd, unsigned mode) {
    return ::fchmod(fd, static_cast<mode_t>(mode & 07777U)) != 0 ? errno : 0;
}

int PosixFileOps::Type(int fd, FileType& type) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    type = TypeOf(st.st_mode);
    return 0;
}

// Polls without blocking, so the wait has an end; the pause grows from 1 ms to 32 ms so that a
// short lock is taken at once and a long one costs little.
int PosixFileOps::Lock(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait_;
    std::chrono::milliseconds pause{1};
    for (;;) {
        // The attempt comes before the deadline check, so even a wait of zero tries the lock once.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return EWOULDBLOCK;
        // The last sleep is cut to the time left, so one more attempt follows at about the
        // deadline.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds{32});
    }
}

int PosixFileOps::IdOf(int fd, FileId& id) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    id = IdOfStat(st);
    return 0;
}

int PosixFileOps::IdOfPath(const std::string& path, FileId& id) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    id = IdOfStat(st);
    return 0;
}

int PosixFileOps::LinkTarget(const std::string& path, std::string& target) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno;
    // A path that is not itself a link comes back unchanged, even when a directory above it is a
    // link; realpath below resolves those too. A dangling link fails there with ENOENT.
    if (!S_ISLNK(st.st_mode)) {
        target = path;
        return 0;
    }
    // A buffer of the size realpath needs, whose size the fortified libc checks.
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return errno;
    target = resolved;
    return 0;
}

int PosixFileOps::Exists(const std::string& path, bool& exists) {
    struct stat st {};
    exists = ::lstat(path.c_str(), &st) == 0;
    // Any other error also leaves exists false, so callers have to check the return value before
    // trusting that answer.
    if (!exists && errno != ENOENT) return errno;
    return 0;
}

int PosixFileOps::Entry(const std::string& path, EntryInfo& info) {
    struct stat st {};
    // Cleared first, so that an absent entry does not show values from an earlier call.
    info = {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    info.exists = true;
    info.type = TypeOf(st.st_mode);
    info.mode = static_cast<unsigned>(st.st_mode) & 07777U;
    info.owner = static_cast<std::uint32_t>(st.st_uid);
    return 0;
}

int PosixFileOps::Truncate(int fd, std::int64_t length) {
    int rc;
    do {
        // A length beyond the current end extends the file with zero bytes.
        rc = ::ftruncate(fd, static_cast<off_t>(length));
    } while (rc != 0 && errno == EINTR);
    return rc != 0 ? errno : 0;
}

int PosixFileOps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
}

int PosixFileOps::RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two values lead to the fallback; others, such as EEXIST, are final answers.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without RENAME_NOREPLACE: a new hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    // Until this unlink succeeds both names lead to the same file, and if it fails both remain
    // while the error is returned.
    return ::unlink(from.c_str()) != 0 ? errno : 0;
}

int PosixFileOps::SyncDirectory(const std::string& dir) {
    int fd;
    do {
        // O_DIRECTORY makes the open fail with ENOTDIR for anything that is not a directory.
        fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    // The fsync error is taken before close can change errno.
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    return error;
}

int PosixFileOps::Unlink(const std::string& path) {
    return ::unlink(path.c_str()) != 0 ? errno : 0;
}

FileOps& DefaultFileOps() {
    // Constructed on the first call with the default lock wait, and shared by all callers
    // afterwards.
    static PosixFileOps ops;
    return ops;
}

}  // namespace kirobu
