// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kirobu {

// The limits of a person as Name.txt stores one and the divination accepts one. Every check,
// typing limit, balloon, CSV rule and command-line option uses these.
inline constexpr std::int16_t kMinStrokes = 1;        // a character that is there
inline constexpr std::int16_t kMaxStrokes = 24;       // the stroke table's highest count
inline constexpr std::size_t kMaxPartCharacters = 3;  // characters of a family or given name
inline constexpr std::size_t kNamePartBytes = 6;      // a name part in CP932
inline constexpr std::size_t kMemoBytes = 52;         // the memo in CP932, line breaks as CR LF
// Record numbers are 16-bit signed, so this is the largest Name.txt.
inline constexpr std::int16_t kMaxRecordCount = 32767;

// A byte limit as the messages name it, in full-width digits: 6 gives 「全角３文字（６バイト）」.
std::string LimitText(std::size_t bytes);

}  // namespace kirobu
