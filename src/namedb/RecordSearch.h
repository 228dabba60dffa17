// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "namedb/NameRecord.h"

namespace kirobu {

// Folds text for searching: compatibility forms become their ordinary ones (full-width Latin
// letters and digits become ASCII, half-width katakana full-width, voiced marks included),
// katakana becomes hiragana, ASCII letters become lower case, and blanks (the fields' filling,
// U+3000) and line breaks are dropped.
std::string FoldForSearch(std::string_view utf8);

// The folded search key of one record: its name, then its memo. The two parts are kept apart so
// that a search never matches across the end of the name into the memo.
std::string RecordSearchKey(const NameRecord& record);

// The search keys of a whole database, made once so that each keystroke only compares.
class RecordSearchIndex {
public:
    RecordSearchIndex() = default;
    explicit RecordSearchIndex(const std::vector<NameRecord>& records);

    // Adds the keys of records that follow the indexed ones.
    void Append(const std::vector<NameRecord>& records);

    // The 0-based indices, from first on, of the records whose key holds the folded query, in
    // order. An empty (or all-blank) query matches every record.
    std::vector<std::size_t> Filter(std::string_view query, std::size_t first = 0) const;
    std::size_t size() const { return keys_.size(); }

private:
    std::vector<std::string> keys_;
};

}  // namespace kirobu
