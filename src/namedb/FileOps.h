#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kirobu {

// How a file is opened. Every mode creates an absent file empty.
enum class OpenMode {
    ReadCreate,       // read only; the database when it is only read
    ReadWriteCreate,  // read and write; the database when a record is written
    WriteTruncate,    // write only, emptied first; the temporary file of a deletion
};

// The file operations the name database performs, behind one interface so that tests can make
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
    // Whether a directory entry of that name exists (a dangling symbolic link counts).
    virtual int Exists(const std::string& path, bool& exists) = 0;
    virtual int Truncate(int fd, std::int64_t length) = 0;
    // Replaces to by from atomically.
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // Makes the directory's entries (a rename, a new file) durable.
    virtual int SyncDirectory(const std::string& dir) = 0;
    virtual int Unlink(const std::string& path) = 0;
};

// The real operations on POSIX files.
class PosixFileOps final : public FileOps {
public:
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
    int Exists(const std::string& path, bool& exists) override;
    int Truncate(int fd, std::int64_t length) override;
    int Rename(const std::string& from, const std::string& to) override;
    int SyncDirectory(const std::string& dir) override;
    int Unlink(const std::string& path) override;
};

// The process-wide real implementation, the default of every database function.
FileOps& DefaultFileOps();

}  // namespace kirobu
