#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "naming/Candidate.h"
#include "naming/Enamdict.h"
#include "platform/Status.h"
#include "strokes/KanjiDictionary.h"

namespace kirobu {

// The candidate file beside the program.
inline constexpr std::string_view kCandidateFileName = "Candidates.txt";

// The fixed order of the candidates: reading in kana order (katakana folded to hiragana, then
// code points), then spelling in code point order, then the reading as written.
bool NameOrderLess(const Candidate& a, const Candidate& b);

// The candidates of a run of ENAMDICT entries: given names (tags f, m, g) of one to three
// characters, each storable in CP932 and with a stroke count of kMinStrokes..kMaxStrokes from the
// layered lookup with beyondTable. Entries with the same spelling and reading become one candidate
// for the sexes of them all. Sorted by NameOrderLess.
std::vector<Candidate> SelectCandidates(const std::vector<EnamdictEntry>& entries,
                                        const KanjiDictionary* beyondTable);

// The candidate file's text: comment lines starting with "#" (the source and its licence), then
// one line a candidate: 表記 TAB 読み TAB m|f|g TAB strokes joined by commas, LF line ends.
std::string FormatCandidateFile(const std::vector<Candidate>& candidates);

// Parses a candidate file's text into candidates in NameOrderLess order. A malformed line makes
// the whole text fail with a Japanese message naming the line.
Expected<std::vector<Candidate>> ParseCandidateFile(std::string_view text);

// Reads and parses dataDir + kCandidateFileName (dataDir ends in "/"). A file without any
// candidate is damaged too.
Expected<std::vector<Candidate>> LoadCandidates(const std::string& dataDir);

}  // namespace kirobu
