// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/NameRecord.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/Cp932.h"
#include "platform/Cp932Variant.h"

namespace kirobu {
namespace {

// Turns a NameRecord into its fixed-size bytes and back, and words the refusal for characters that
// cannot be stored. Encoding checks the three texts first, then appends the fields in storage
// order, so each position follows from the widths before it. Decoding completes a short record,
// cuts out views of the text fields, trims them if asked, and converts texts and numbers into the
// caller's object. Trimming compares whole words with this constant, eight spaces.
constexpr std::uint64_t kSpaceWord = 0x2020202020202020u;

// Eight bytes of the text at offset, the first in the lowest byte.
std::uint64_t WordAt(std::string_view text, std::size_t offset) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + offset, sizeof word);
    // Without the swap, a big-endian machine would hold the last character lowest and
    // TrimTrailingSpaces would count from the wrong end.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

constexpr std::size_t kNumbersOffset = kMeiOffset + kNameFieldWidth;
constexpr std::size_t kNumberCount = 8;
static_assert(kNumbersOffset + 2 * kNumberCount == kMemoOffset);

bool IsTextByte(std::size_t offset) {
    return offset < kNumbersOffset || offset >= kMemoOffset;
}

// This is the stored order. Decoding reads strokes[i] from consecutive places, so both directions
// agree only while kS1 to kM3 index the slots in this sequence.
std::array<std::int16_t, kNumberCount> Numbers(const NameRecord& r) {
    const StrokeCounts& s = r.strokes;
    return {s[kS1], s[kS2], s[kS3], s[kM1], s[kM2], s[kM3], r.性別, r.年齢};
}

void AppendInt16(std::string& out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<char>(bits & 0xFFu));
    out.push_back(static_cast<char>(bits >> 8));
}

std::int16_t ReadInt16(std::string_view bytes, std::size_t offset) {
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // other half; FF FF still becomes -1 in the final cast.
    const auto low = static_cast<unsigned char>(bytes[offset]);
    const auto high = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace

std::string SavableVariantNote(std::string_view character) {
    const std::string variant = Cp932Variant(character);
    if (variant.empty()) return {};
    return "（「" + variant + "」なら保存できます）";
}

std::string UnsavableCharacterMessage(std::string_view field, std::string_view character) {
    return std::string(field) + "に保存できない文字「" + std::string(character) +
           "」が含まれています" + SavableVariantNote(character) + "。";
}

Expected<std::string> EncodeNameRecord(const NameRecord& record) {
    const std::pair<const char*, const std::string*> texts[] = {
        {"姓", &record.姓}, {"名", &record.名}, {"備考", &record.備考}};
    for (const auto& [field, text] : texts) {
        const Cp932Encoding encoding = EncodeCp932(*text);
        if (!encoding.status.ok()) {
            return Status::Fail(UnsavableCharacterMessage(field, encoding.badCharacter));
        }
    }
    std::string bytes;
    bytes.reserve(kNameRecordSize);
    bytes += FitCp932(record.姓, kNameFieldWidth);
    bytes += FitCp932(record.名, kNameFieldWidth);
    for (std::int16_t value : Numbers(record)) AppendInt16(bytes, value);
    bytes += FitCp932(record.備考, kMemoFieldWidth);
    return bytes;
}

std::string CompleteRecordBytes(std::string_view bytes) {
    std::string out(bytes.substr(0, kNameRecordSize));
    // The filler depends on the absolute offset: a record that ends after a number's low byte gets
    // a zero high byte, so a lone 05 reads as 5.
    for (std::size_t offset = out.size(); offset < kNameRecordSize; ++offset) {
        out.push_back(IsTextByte(offset) ? ' ' : '\0');
    }
    return out;
}

NameRecord DecodeNameRecord(std::string_view bytes) {
    NameRecord r;
    DecodeNameRecordInto(bytes, r);
    return r;
}

void DecodeNameRecordInto(std::string_view bytes, NameRecord& r) {
    DecodeNameRecordInto(bytes, r, Filling::Kept);
}

void DecodeTrimmedRecordInto(std::string_view bytes, NameRecord& r) {
    DecodeNameRecordInto(bytes, r, Filling::Trimmed);
}

// 0x20 is never the second byte of a CP932 character, so the text of the trimmed bytes is the
// text of the field without its trailing spaces.
RecordTextBytes TextBytesOf(std::string_view record, Filling filling) {
    // substr throws std::out_of_range when an offset lies past the end, so a short record has to
    // be completed before it comes here.
    if (filling == Filling::Trimmed) {
        return {TrimTrailingSpaces(record.substr(0, kNameFieldWidth)),
                TrimTrailingSpaces(record.substr(kMeiOffset, kNameFieldWidth)),
                TrimTrailingSpaces(record.substr(kMemoOffset, kMemoFieldWidth))};
    }
    return {record.substr(0, kNameFieldWidth), record.substr(kMeiOffset, kNameFieldWidth),
            record.substr(kMemoOffset, kMemoFieldWidth)};
}

void DecodeNameRecordInto(std::string_view bytes, NameRecord& r, Filling filling) {
    std::string completed;  // only a record cut short is copied
    if (bytes.size() < kNameRecordSize) completed = CompleteRecordBytes(bytes);
    // completed is either empty or full size, even for empty input, so its emptiness tells which
    // buffer to read. It must outlive the views in texts.
    const std::string_view b = completed.empty() ? bytes : std::string_view(completed);
    const RecordTextBytes texts = TextBytesOf(b, filling);
    DecodeCp932Into(texts.姓, r.姓);
    DecodeCp932Into(texts.名, r.名);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        r.strokes[i] = ReadInt16(b, kNumbersOffset + 2 * i);
    }
    r.性別 = ReadInt16(b, kNumbersOffset + 2 * kSlotCount);
    r.年齢 = ReadInt16(b, kNumbersOffset + 2 * kSlotCount + 2);
    DecodeCp932Into(texts.備考, r.備考);
}

std::string_view TrimTrailingSpaces(std::string_view text) {
    // Eight bytes at a time from the end, the filling being most of a memo: the first word that
    // is not all spaces says by its highest other byte where the text ends.
    std::size_t end = text.size();
    for (; end >= sizeof kSpaceWord; end -= sizeof kSpaceWord) {
        // XOR turns each space into a zero byte, so the leading zero bytes count the trailing
        // spaces. For "ab" and six spaces, 'b' leaves 0x42, countl_zero gives 49, and 49 / 8 = 6
        // bytes are cut.
        if (const std::uint64_t other = WordAt(text, end - sizeof kSpaceWord) ^ kSpaceWord) {
            return text.substr(0, end - static_cast<std::size_t>(std::countl_zero(other)) / 8);
        }
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    // Empty or all-blank text ends here; substr would throw on npos.
    if (begin == std::string_view::npos) return {};
    return TrimTrailingSpaces(text.substr(begin));
}

}  // namespace kirobu
