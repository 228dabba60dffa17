// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "platform/FileOps.h"

namespace kirobu {

// An open descriptor that is closed through its FileOps when it goes out of scope, so that no
// path out of a function needs a close of its own. Close() reports the error where it matters.
class ScopedFd {
public:
    explicit ScopedFd(FileOps& ops, int fd = -1) : ops_(&ops), fd_(fd) {}
    ScopedFd(ScopedFd&& other) noexcept : ops_(other.ops_), fd_(std::exchange(other.fd_, -1)) {}
    ScopedFd& operator=(ScopedFd&& other) noexcept {
        if (this != &other) {
            Close();
            ops_ = other.ops_;
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ScopedFd(const ScopedFd&) = delete;
    ScopedFd& operator=(const ScopedFd&) = delete;
    ~ScopedFd() { Close(); }

    int get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

    // Opens path, closing what was open before; 0 or the errno of the failed open.
    int Open(const std::string& path, OpenMode mode) {
        Close();
        int fd = -1;
        const int error = ops_->Open(path, mode, fd);
        if (error == 0) fd_ = fd;
        return error;
    }

    // Closes now; 0, or the errno of a failed close (the descriptor is released either way).
    int Close() {
        if (fd_ < 0) return 0;
        return ops_->Close(std::exchange(fd_, -1));
    }

private:
    FileOps* ops_;
    int fd_;
};

}  // namespace kirobu
