// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace kirobu {

// The characters never offered in a name: the shipped list beside the program, or the user's
// own file of the same name in the configuration directory, which replaces it.
inline constexpr std::string_view kAvoidListFileName = "AvoidKanji.txt";

class AvoidList {
public:
    // Every character of the text except blanks, line ends and lines starting with "#".
    static AvoidList Parse(std::string_view text);

    bool Contains(std::string_view name) const;
    bool Empty() const { return mask_.empty(); }

private:
    std::vector<bool> mask_;  // by code point
};

// Reads configDir + kAvoidListFileName when that file exists, else dataDir's (each directory
// ends in "/"; an empty configDir is not looked in).
Expected<AvoidList> LoadAvoidList(const std::string& configDir, const std::string& dataDir);

}  // namespace kirobu
