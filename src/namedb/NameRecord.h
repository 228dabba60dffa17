// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "person/PersonLimits.h"
#include "person/StrokeSlots.h"
#include "platform/Status.h"

namespace kirobu {

// One person of the name database. In memory the texts are UTF-8; in Name.txt a record is
// kNameRecordSize bytes: 姓 and 名 (kNameFieldWidth bytes each), S1..M3, 性別, 年齢 (16-bit
// little-endian) and 備考 (kMemoFieldWidth bytes). Texts are CP932, left-aligned and filled with
// 0x20, with no terminator.
struct NameRecord {
    std::string 姓;          // family name
    std::string 名;          // given name
    StrokeCounts strokes{};  // S1..S3, M1..M3; 0 = no character
    std::int16_t 性別 = 0;   // sex: 1 男, 2 女, 0 none chosen
    std::int16_t 年齢 = 0;   // age class: 1 成人, 2 未成年, 0 none chosen
    std::string 備考;        // memo, may hold CR LF line breaks

    bool operator==(const NameRecord&) const = default;
};

inline constexpr std::size_t kNameRecordSize = 80;
inline constexpr std::size_t kNameFieldWidth = kNamePartBytes;
inline constexpr std::size_t kMemoFieldWidth = kMemoBytes;
// Where the texts lie in a record: 姓 at 0, 名 right after it, 備考 at the end.
inline constexpr std::size_t kMeiOffset = kNameFieldWidth;
inline constexpr std::size_t kMemoOffset = kNameRecordSize - kMemoFieldWidth;

// Encodes a record for Name.txt: exactly kNameRecordSize bytes. Texts longer than their field are
// cut after the last whole character that fits. A text holding a character CP932 cannot
// represent is refused with UnsavableCharacterMessage.
Expected<std::string> EncodeNameRecord(const NameRecord& record);

// The refusal of a field's text for a character CP932 cannot represent, with a variant that it
// can when Unihan knows one:
// 「姓に保存できない文字「𠮷」が含まれています（「吉」なら保存できます）。」
std::string UnsavableCharacterMessage(std::string_view field, std::string_view character);
// Only the bracket with the variant, 「（「吉」なら保存できます）」, or empty.
std::string SavableVariantNote(std::string_view character);

// Decodes the bytes of one record. Fewer than kNameRecordSize bytes (a partial last record) are
// completed with blanks first, see CompleteRecordBytes. Texts keep their filling spaces; bytes
// that are not CP932 show as U+FFFD.
NameRecord DecodeNameRecord(std::string_view bytes);
// The same into record, whose texts keep their capacity: decoding many records one after another
// into one object allocates nothing once its texts are long enough.
void DecodeNameRecordInto(std::string_view bytes, NameRecord& record);

// Whether decoding keeps the texts' trailing 0x20 filling or drops it, as a listing or an export
// shows the texts anyway; dropping it from the bytes first spares decoding it.
enum class Filling { Kept, Trimmed };
void DecodeNameRecordInto(std::string_view bytes, NameRecord& record, Filling filling);
// DecodeNameRecordInto without the filling.
void DecodeTrimmedRecordInto(std::string_view bytes, NameRecord& record);

// The bytes of the three text fields of a whole record (kNameRecordSize bytes).
struct RecordTextBytes {
    std::string_view 姓, 名, 備考;
};
RecordTextBytes TextBytesOf(std::string_view record, Filling filling);

// The bytes of a record cut short, completed to kNameRecordSize: 0x20 in the text fields, 0 in
// the numbers. Longer input is cut to kNameRecordSize.
std::string CompleteRecordBytes(std::string_view bytes);

// The text without its leading and trailing 0x20 spaces, as the memo is shown.
std::string_view TrimSpaces(std::string_view text);
// The text without its trailing 0x20 spaces: a name field without its filling.
std::string_view TrimTrailingSpaces(std::string_view text);

}  // namespace kirobu
