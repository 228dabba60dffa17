// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/AvoidList.h"

#include <sys/stat.h>

#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

}  // namespace

AvoidList AvoidList::Parse(std::string_view text) {
    AvoidList list;
    // A file saved with a byte-order mark would otherwise have its first comment line read as
    // characters to avoid.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with('#')) continue;
        for (std::string_view character : SplitCharacters(line)) {
            const char32_t c = DecodeCodePoint(character);
            if (c != U' ' && c != U'\t' && c != U'\r' && c != U'\u3000') {
                if (c >= list.mask_.size()) list.mask_.resize(c + 1, false);
                list.mask_[c] = true;
            }
        }
    }
    return list;
}

// Runs for every candidate of a ranking, so it decodes the bytes in place and tests a bit mask.
bool AvoidList::Contains(std::string_view name) const {
    if (mask_.empty()) return false;
    auto byte = [&](std::size_t i) {
        return i < name.size() ? static_cast<char32_t>(static_cast<unsigned char>(name[i]) & 0x3F)
                               : char32_t{0};
    };
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            c = ((lead & 0x07u) << 18) | (byte(at + 1) << 12) | (byte(at + 2) << 6) | byte(at + 3);
            length = 4;
        } else if (lead >= 0xE0) {
            c = ((lead & 0x0Fu) << 12) | (byte(at + 1) << 6) | byte(at + 2);
            length = 3;
        } else if (lead >= 0xC0) {
            c = ((lead & 0x1Fu) << 6) | byte(at + 1);
            length = 2;
        }
        if (c < mask_.size() && mask_[c]) return true;
        at += length;
    }
    return false;
}

Expected<AvoidList> LoadAvoidList(const std::string& configDir, const std::string& dataDir) {
    const std::string userFile = configDir + std::string(kAvoidListFileName);
    struct stat status {};
    // The user's file replaces the shipped one whenever there is an entry of that name, so that
    // a directory or FIFO put there is reported rather than passed over.
    const bool own = !configDir.empty() && ::lstat(userFile.c_str(), &status) == 0;
    const Expected<std::string> text =
        ReadWholeFile(own ? userFile : dataDir + std::string(kAvoidListFileName),
                      "名前に使わない字のファイル", kMaxFileBytes);
    if (!text.ok()) return text.status();
    return AvoidList::Parse(*text);
}

}  // namespace kirobu
