// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "strokes/KanjiDictionary.h"

namespace kirobu {

// Where a character's stroke count came from.
enum class StrokeSource {
    Table,   // the program's stroke table (GetKakusu)
    Kanji,   // the kanji dictionary beyond the table
    Kana,    // a kana rule: small, voiced and semi-voiced kana, ー, 〆, ゐ ゑ ヰ ヱ
    Repeat,  // a repeat mark (々 ゝ ヽ ゞ ヾ) taking the count of the character before it
    None,    // no count: 0
    Kyu,     // the old-form (旧字体) data
    KyuUndecided,  // the modern count of a character whose old-form count the data left open
};

struct StrokeCount {
    std::int16_t strokes = 0;
    StrokeSource source = StrokeSource::None;
    bool operator==(const StrokeCount&) const = default;
};

// The counts of a name part's characters, one per character, in order. Under the Shin school
// the table answers first; with a dictionary, characters the table lacks go on to the repeat
// marks, the kana rules and the dictionary's kanji. With no dictionary (nullptr) the table alone
// answers, exactly as GetKakusu does. A repeat mark looks only at the character before it in the
// same name part. Under the Kyu school a dictionary loaded with its old-form counts answers
// first for every kanji it holds; the rest, and every character when the dictionary has no
// old-form counts, are counted as under Shin.
std::vector<StrokeCount> LookupStrokes(std::string_view namePart,
                                       const KanjiDictionary* beyondTable,
                                       CountingSchool school = CountingSchool::Shin);

// Whether a lookup of the text under the school needs more than the table: under Shin when it
// holds a character the table lacks, under Kyu whenever it is not empty.
bool NeedsBeyondTable(std::string_view text, CountingSchool school = CountingSchool::Shin);

// The source's name as the user sees it: 表, 漢字辞書, かな, 繰り返し, なし, 旧字体・康熙字典,
// 新字体（旧字体は未決）.
std::string_view StrokeSourceName(StrokeSource source);

}  // namespace kirobu
