// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "namedb/NameRecord.h"
#include "platform/Cp932.h"

namespace kirobu {

// A record's texts as a backup carries them: every stored character kept. A byte that is not
// part of a CP932 character (a lone lead byte, a byte CP932 leaves unused) and, in the memo, a CR
// or LF that is not part of a CR LF, is written as the private-use character U+F700 + byte,
// which CP932 never decodes to, so it goes back as that byte. Everything else reads as
// DecodeNameRecord reads it. CP932 has two or three codes for some characters (the NEC-selected
// IBM extensions 0xED40-0xEEFC, IBM symbols in 0xFA40-0xFA5B, NEC row 13's copies of JIS symbols
// such as 0x8790 ≒): they go back under the one code the encoder uses (0xED40 as 0xFA5C, 0x8790
// as 0x81E0), the same characters in other bytes.
NameRecord DecodeStoredRecord(std::string_view bytes);
// The same into record, whose texts keep their capacity (see DecodeNameRecordInto).
void DecodeStoredRecordInto(std::string_view bytes, NameRecord& record);
// DecodeStoredRecordInto without the texts' trailing 0x20 filling (see Filling).
void DecodeStoredTrimmedRecordInto(std::string_view bytes, NameRecord& record);

// The bytes DecodeStoredRecord read the record from; the texts' U+F7xx characters go back to
// their bytes. Refused as EncodeNameRecord refuses.
Expected<std::string> EncodeStoredRecord(const NameRecord& record);

// Whether the text holds a byte kept as U+F700 + byte.
bool HasStoredByte(std::string_view text);

// The text's CP932 bytes with U+F7xx as their bytes, or the first character CP932 cannot
// represent.
Cp932Encoding EncodeStoredText(std::string_view text);

}  // namespace kirobu
