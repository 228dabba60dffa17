// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "naming/Candidate.h"
#include "naming/CandidateList.h"

namespace kirobu {

// Spellings built for one reading, with the storage their texts point into. Move-only, so that
// the texts stay where the candidates point.
class ComposedNames {
public:
    ComposedNames() = default;
    ComposedNames(ComposedNames&&) = default;
    ComposedNames& operator=(ComposedNames&&) = default;
    ComposedNames(const ComposedNames&) = delete;
    ComposedNames& operator=(const ComposedNames&) = delete;

    const std::vector<Candidate>& Names() const { return names_; }
    std::string_view Reading() const { return text_.empty() ? std::string_view() : text_.front(); }

    friend ComposedNames ComposeNames(const CandidateSet& set, std::string_view reading);

private:
    std::deque<std::string> text_;  // the reading first, then each spelling
    std::vector<Candidate> names_;  // in NameOrderLess order
};

// The one- and two-character spellings whose characters can be read as the reading (hiragana,
// or katakana read as hiragana): each character's readings from the file's kanji, every split of
// the reading into two non-empty parts. Spellings the dictionary holds with that reading for a
// sex are left out, and those it holds with no sex are marked UnknownInDictionaryFlag; each one
// is for both sexes, registrable and marked ComposedFlag.
ComposedNames ComposeNames(const CandidateSet& set, std::string_view reading);

}  // namespace kirobu
