// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/StoredText.h"

#include <cstring>
#include <utility>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr char32_t kStoredByteBase = 0xF700;
constexpr std::size_t kMeiOffset = kNameFieldWidth;
constexpr std::size_t kMemoOffset = kNameRecordSize - kMemoFieldWidth;

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

void AppendStoredByte(std::string& out, unsigned char b) {
    out += EncodeCodePoint(kStoredByteBase + b);
}

bool IsLoneLineBreak(std::string_view bytes, std::size_t i) {
    if (bytes[i] == '\r') return i + 1 >= bytes.size() || bytes[i + 1] != '\n';
    if (bytes[i] == '\n') return i == 0 || bytes[i - 1] != '\r';
    return false;
}

// One character at a time, so that each byte that is no character is kept on its own.
std::string DecodeKeepingBytes(std::string_view bytes, bool memo) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = IsLeadByte(b) && i + 1 < bytes.size() ? 2 : 1;
        const std::string decoded = DecodeCp932(bytes.substr(i, length));
        if (decoded.find("\uFFFD") != std::string::npos || (memo && IsLoneLineBreak(bytes, i))) {
            AppendStoredByte(out, b);
            ++i;
        } else {
            out += decoded;
            i += length;
        }
    }
    return out;
}

bool HasLoneLineBreak(std::string_view bytes) {
    if (std::memchr(bytes.data(), '\r', bytes.size()) == nullptr &&
        std::memchr(bytes.data(), '\n', bytes.size()) == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (IsLoneLineBreak(bytes, i)) return true;
    }
    return false;
}

// decoded is the field as DecodeNameRecord read it; only a field with a byte that is no
// character (which decodes to U+FFFD) or, in the memo, a lone line break is read again.
void KeepStoredBytes(std::string_view bytes, bool memo, std::string& decoded) {
    if (decoded.find("\uFFFD") == std::string::npos && !(memo && HasLoneLineBreak(bytes))) return;
    decoded = DecodeKeepingBytes(bytes, memo);
}

// The field's bytes, filled with spaces to width (a text too long is cut at width).
std::string FitStored(std::string bytes, std::size_t width) {
    bytes.resize(width, ' ');
    return bytes;
}

}  // namespace

bool HasStoredByte(std::string_view text) {
    for (const std::string_view c : SplitCharacters(text)) {
        const char32_t code = DecodeCodePoint(c);
        if (code >= kStoredByteBase && code <= kStoredByteBase + 0xFF) return true;
    }
    return false;
}

Cp932Encoding EncodeStoredText(std::string_view text) {
    if (!HasStoredByte(text)) return EncodeCp932(text);
    std::string bytes;
    std::size_t index = 0;
    for (const std::string_view c : SplitCharacters(text)) {
        const char32_t code = DecodeCodePoint(c);
        if (code >= kStoredByteBase && code <= kStoredByteBase + 0xFF) {
            bytes += static_cast<char>(code - kStoredByteBase);
        } else {
            Cp932Encoding one = EncodeCp932(c);
            if (!one.status.ok()) {
                one.badIndex = index;
                return one;
            }
            bytes += one.bytes;
        }
        ++index;
    }
    return {Status::Ok(), std::move(bytes), {}, 0};
}

NameRecord DecodeStoredRecord(std::string_view bytes) {
    NameRecord record;
    DecodeStoredRecordInto(bytes, record);
    return record;
}

void DecodeStoredRecordInto(std::string_view bytes, NameRecord& record) {
    DecodeNameRecordInto(bytes, record);
    // Only a partial last record needs completing first; a whole one is read where it lies.
    const std::string completed =
        bytes.size() < kNameRecordSize ? CompleteRecordBytes(bytes) : std::string();
    const std::string_view b = completed.empty() ? bytes : std::string_view(completed);
    KeepStoredBytes(b.substr(0, kNameFieldWidth), false, record.姓);
    KeepStoredBytes(b.substr(kMeiOffset, kNameFieldWidth), false, record.名);
    KeepStoredBytes(b.substr(kMemoOffset, kMemoFieldWidth), true, record.備考);
}

Expected<std::string> EncodeStoredRecord(const NameRecord& record) {
    if (!HasStoredByte(record.姓) && !HasStoredByte(record.名) && !HasStoredByte(record.備考)) {
        return EncodeNameRecord(record);
    }
    NameRecord numbers = record;
    numbers.姓.clear();
    numbers.名.clear();
    numbers.備考.clear();
    Expected<std::string> result = EncodeNameRecord(numbers);
    const std::pair<const char*, const std::string*> texts[] = {
        {"姓", &record.姓}, {"名", &record.名}, {"備考", &record.備考}};
    std::string fields[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const Cp932Encoding encoding = EncodeStoredText(*texts[i].second);
        if (!encoding.status.ok()) {
            return Status::Fail(UnsavableCharacterMessage(texts[i].first, encoding.badCharacter));
        }
        fields[i] = encoding.bytes;
    }
    std::string& bytes = *result;
    bytes.replace(0, kNameFieldWidth, FitStored(fields[0], kNameFieldWidth));
    bytes.replace(kMeiOffset, kNameFieldWidth, FitStored(fields[1], kNameFieldWidth));
    bytes.replace(kMemoOffset, kMemoFieldWidth, FitStored(fields[2], kMemoFieldWidth));
    return result;
}

}  // namespace kirobu
