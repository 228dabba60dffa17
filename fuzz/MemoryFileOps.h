// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "SharedBytes.h"
#include "platform/FileOps.h"

namespace kirobu::fuzz {

// The name database's file operations on files held in memory: regular files only, one
// process, so the writers' lock always succeeds. A file's bytes share what they have in common
// with the buffers they were made from, so a full database is cheap to set up and to compare.
// failAt makes the n-th operation from now fail with failError without doing anything (a close
// still releases its descriptor).
class MemoryFileOps final : public FileOps {
public:
    // Held through shared_ptr by both the path map and the descriptor table, so a file whose path
    // is unlinked or replaced keeps its bytes while a descriptor is still open on it.
    struct File {
        SharedBytes bytes;
        unsigned mode = 0644;
        std::uint64_t inode = 0;
    };

    // -1 means that no failure is pending, and 0 fails the very next operation.
    int failAt = -1;
    int failError = EIO;
    std::map<std::string, std::shared_ptr<File>> files;

    // Not counted by failAt. An existing path gets a new file object with a new inode, while
    // descriptors already open on the old one go on seeing the old bytes.
    std::shared_ptr<File> Put(const std::string& path, SharedBytes bytes) {
        auto file = std::make_shared<File>(File{std::move(bytes), 0644, ++lastInode_});
        files[path] = file;
        return file;
    }

    // An existing file is opened as it is, with its bytes and mode kept. fd is set only on
    // success.
    int Open(const std::string& path, OpenMode mode, int& fd) override {
        if (Fails()) return failError;
        auto it = files.find(path);
        if (mode == OpenMode::CreateExclusive && it != files.end()) return EEXIST;
        if (it == files.end()) {
            if (mode == OpenMode::Read || mode == OpenMode::ReadWrite) return ENOENT;
            // Put has already stored the entry by the time emplace runs, so emplace inserts
            // nothing and returns the iterator to that entry. Put gives 0644, hence the mode set
            // afterwards.
            it = files.emplace(path, Put(path, {})).first;
            it->second->mode = 0600;
        }
        fd = nextFd_++;
        open_[fd] = it->second;
        return 0;
    }
    // At or past the end this succeeds with done at 0. Near the end the read is short: 4 bytes
    // asked at offset 8 of a 10-byte file give done = 2.
    int Read(int fd, void* buffer, std::size_t size, std::int64_t offset,
             std::size_t& done) override {
        done = 0;
        if (Fails()) return failError;
        const SharedBytes& bytes = open_.at(fd)->bytes;
        const auto at = static_cast<std::size_t>(offset);
        if (at < bytes.size()) {
            done = std::min(size, bytes.size() - at);
            bytes.CopyTo(at, done, static_cast<char*>(buffer));
        }
        return 0;
    }
    // Never short: either the whole buffer is written or nothing is.
    int Write(int fd, const void* buffer, std::size_t size, std::int64_t offset,
              std::size_t& done) override {
        done = 0;
        if (Fails()) return failError;
        open_.at(fd)->bytes.Overwrite(static_cast<std::size_t>(offset),
                                      std::string_view(static_cast<const char*>(buffer), size));
        done = size;
        return 0;
    }
    int Sync(int) override { return Fails() ? failError : 0; }
    // The erase comes before the failure check, so OpenCount drops even when an error is returned.
    int Close(int fd) override {
        open_.erase(fd);
        return Fails() ? failError : 0;
    }
    int Length(int fd, std::int64_t& length) override {
        if (Fails()) return failError;
        length = static_cast<std::int64_t>(open_.at(fd)->bytes.size());
        return 0;
    }
    int Mode(int fd, unsigned& mode) override {
        if (Fails()) return failError;
        mode = open_.at(fd)->mode;
        return 0;
    }
    int SetMode(int fd, unsigned mode) override {
        if (Fails()) return failError;
        open_.at(fd)->mode = mode;
        return 0;
    }
    int Type(int, FileType& type) override {
        if (Fails()) return failError;
        type = FileType::Regular;
        return 0;
    }
    int Lock(int) override { return Fails() ? failError : 0; }
    // The first part is the same for every file, so the inode alone tells two files apart.
    int IdOf(int fd, FileId& id) override {
        if (Fails()) return failError;
        id = {1, open_.at(fd)->inode};
        return 0;
    }
    int IdOfPath(const std::string& path, FileId& id) override {
        if (Fails()) return failError;
        const auto it = files.find(path);
        if (it == files.end()) return ENOENT;
        id = {1, it->second->inode};
        return 0;
    }
    int LinkTarget(const std::string& path, std::string& target) override {
        if (Fails()) return failError;
        if (files.count(path) == 0) return ENOENT;
        target = path;
        return 0;
    }
    int Exists(const std::string& path, bool& exists) override {
        if (Fails()) return failError;
        // Directories are not kept; any path ending in "/" is the one directory there is.
        exists = (!path.empty() && path.back() == '/') || files.count(path) > 0;
        return 0;
    }
    // A missing path is a success with a default info, unlike IdOfPath, which returns ENOENT.
    int Entry(const std::string& path, EntryInfo& info) override {
        if (Fails()) return failError;
        info = {};
        const auto it = files.find(path);
        if (it == files.end()) return 0;
        info = {true, FileType::Regular, it->second->mode, 0};
        return 0;
    }
    int Truncate(int fd, std::int64_t length) override {
        if (Fails()) return failError;
        open_.at(fd)->bytes.Resize(static_cast<std::size_t>(length));
        return 0;
    }
    // Moves the file object itself, so its inode and mode go with it. A file already at the target
    // loses its name but stays readable through open descriptors.
    int Rename(const std::string& from, const std::string& to) override {
        if (Fails()) return failError;
        const auto it = files.find(from);
        if (it == files.end()) return ENOENT;
        files[to] = it->second;
        files.erase(from);
        return 0;
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override {
        if (Fails()) return failError;
        if (files.count(from) == 0) return ENOENT;
        if (files.count(to) > 0) return EEXIST;
        files[to] = files[from];
        files.erase(from);
        return 0;
    }
    int SyncDirectory(const std::string&) override { return Fails() ? failError : 0; }
    // Removes only the name; the file object lives on until its last descriptor is closed.
    int Unlink(const std::string& path) override {
        if (Fails()) return failError;
        return files.erase(path) > 0 ? 0 : ENOENT;
    }

    // Descriptors opened and not yet closed; a count above zero after an operation has finished
    // shows a leak.
    std::size_t OpenCount() const { return open_.size(); }

private:
    // With failAt = 2, two calls pass (2 to 1, 1 to 0) and the third fails, leaving -1. The first
    // test then stops the countdown, so a setting causes one failure only. Each operation must
    // call this exactly once to keep the count right.
    bool Fails() { return failAt >= 0 && failAt-- == 0; }

    std::map<int, std::shared_ptr<File>> open_;
    // Only ever counts up, so a closed descriptor's number is not handed out again.
    int nextFd_ = 3;
    // Incremented before use: the first file gets 1, and no later file repeats an inode.
    std::uint64_t lastInode_ = 0;
};

}  // namespace kirobu::fuzz
