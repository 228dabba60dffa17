// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "naming/Candidate.h"
#include "naming/CandidateFileFormat.h"
#include "platform/Status.h"

namespace kirobu {

// The fixed order of the candidates: reading in kana order (katakana folded to hiragana, then
// code points), then spelling in code point order, then the reading as written.
bool NameOrderLess(const Candidate& a, const Candidate& b);

// One reading of a kanji that composed names may use, with its counts by school.
struct KanjiReading {
    std::string_view reading;  // hiragana
    std::string_view character;
    std::array<std::int16_t, 2> strokes{};  // [0] 新字体, [1] 旧字体
};

// The candidate file's contents. Every text points into bytes.
struct CandidateSet {
    std::shared_ptr<const std::string> bytes;
    std::string_view notice;          // the source and licence
    std::vector<Candidate> names;     // the dictionary's names, in NameOrderLess order
    std::vector<KanjiReading> kanji;  // sorted by reading, then character
};

using CandidateLoad = Expected<std::shared_ptr<const CandidateSet>>;

// Reads a candidate file's bytes. A file of another layout, or one whose records point outside
// its text or hold impossible counts, fails whole with a Japanese message.
CandidateLoad ParseCandidateFile(std::string bytes);

// Reads and parses dataDir + kCandidateFileName (dataDir ends in "/"). A file without any
// candidate is damaged too.
CandidateLoad LoadCandidates(const std::string& dataDir);

}  // namespace kirobu
