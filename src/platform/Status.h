// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace kirobu {

// The outcome of an operation. A failure carries a Japanese message for the user and the errno
// value behind it (0 when there is none). A success may carry a warning: the operation is done,
// the message is still to be shown. There is no default: every Status is made by Ok(), Warn()
// or Fail().
class [[nodiscard]] Status {
public:
    static Status Ok() { return Status(true, {}, 0); }
    static Status Warn(std::string warning, int error = 0) {
        return Status(true, std::move(warning), error);
    }
    static Status Fail(std::string message, int error = 0) {
        return Status(false, std::move(message), error);
    }

    bool ok() const { return ok_; }
    // The failure's message, or the warning of a success (empty for a plain success).
    const std::string& message() const { return message_; }
    int error() const { return error_; }

private:
    Status(bool ok, std::string message, int error)
        : ok_(ok), message_(std::move(message)), error_(error) {}

    bool ok_;
    std::string message_;
    int error_;
};

// A value, or the failed Status that stands in for it. A success may carry a warning too.
template <typename T>
class [[nodiscard]] Expected {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): returning a value is the success
    Expected(T value) : status_(Status::Ok()), value_(std::move(value)) {}
    Expected(T value, Status warning) : status_(std::move(warning)), value_(std::move(value)) {
        assert(status_.ok());
    }
    // NOLINTNEXTLINE(google-explicit-constructor): returning a failure is the failure
    Expected(Status failure) : status_(std::move(failure)) { assert(!status_.ok()); }

    bool ok() const { return status_.ok(); }
    const Status& status() const& { return status_; }
    Status&& status() && { return std::move(status_); }
    const std::string& message() const { return status_.message(); }
    int error() const { return status_.error(); }

    const T& value() const& {
        CheckHasValue();
        return *value_;
    }
    T& value() & {
        CheckHasValue();
        return *value_;
    }
    T&& value() && {
        CheckHasValue();
        return std::move(*value_);
    }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }

private:
    // The value of a failure is a programming error: it stops the program in every build, with
    // the failure's message, instead of reading an empty optional.
    void CheckHasValue() const {
        if (value_) [[likely]]
            return;
        std::fprintf(stderr, "Expected::value() of a failure: %s\n", status_.message().c_str());
        std::abort();
    }

    Status status_;
    std::optional<T> value_;
};

}  // namespace kirobu
