// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/NameRecord.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/Cp932.h"
#include "platform/Cp932Variant.h"

namespace kirobu {
namespace {

constexpr std::size_t kNumbersOffset = kMeiOffset + kNameFieldWidth;
constexpr std::size_t kNumberCount = 8;
static_assert(kNumbersOffset + 2 * kNumberCount == kMemoOffset);

bool IsTextByte(std::size_t offset) {
    return offset < kNumbersOffset || offset >= kMemoOffset;
}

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
    RecordTextBytes texts{record.substr(0, kNameFieldWidth),
                          record.substr(kMeiOffset, kNameFieldWidth),
                          record.substr(kMemoOffset, kMemoFieldWidth)};
    if (filling == Filling::Trimmed) {
        for (std::string_view* text : {&texts.姓, &texts.名, &texts.備考}) {
            *text = TrimTrailingSpaces(*text);
        }
    }
    return texts;
}

void DecodeNameRecordInto(std::string_view bytes, NameRecord& r, Filling filling) {
    std::string completed;  // only a record cut short is copied
    if (bytes.size() < kNameRecordSize) completed = CompleteRecordBytes(bytes);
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
    // Eight spaces at a time first: the filling is most of a memo.
    constexpr std::uint64_t kSpaces = 0x2020202020202020u;
    std::size_t end = text.size();
    for (std::uint64_t word = 0; end >= sizeof word; end -= sizeof word) {
        std::memcpy(&word, text.data() + end - sizeof word, sizeof word);
        if (word != kSpaces) break;
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return TrimTrailingSpaces(text.substr(begin));
}

}  // namespace kirobu
