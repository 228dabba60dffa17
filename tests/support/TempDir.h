// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kirobu::test {

// A fresh directory under $TMPDIR (else /tmp), removed with everything in it when the object
// goes, so a test that stops at a failed assertion leaves nothing behind either.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "kirobu-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }  // ends in "/"
    std::string File(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

}  // namespace kirobu::test
