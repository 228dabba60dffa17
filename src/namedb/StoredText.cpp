// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/StoredText.h"

#include <cstring>
#include <utility>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr char32_t kStoredByteBase = 0xF700;

bool IsStoredByte(char32_t code) {
    return code >= kStoredByteBase && code <= kStoredByteBase + 0xFF;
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
        const std::size_t length = IsCp932LeadByte(b) && i + 1 < bytes.size() ? 2 : 1;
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

// decoded is the field as DecodeNameRecord read it. Only a field with a byte that is no character
// (which decodes to U+FFFD) or, in the memo, a lone line break is read again; CR and LF are never
// the second byte of a character and decode as themselves, so the decoded text shows both.
bool NeedsStoredBytes(const std::string& decoded, bool memo) {
    return decoded.find("\uFFFD") != std::string::npos || (memo && HasLoneLineBreak(decoded));
}

// The text's bytes, each U+F7xx as its byte, cut after the last whole character (or kept byte)
// that fits limit: a double-byte character is never split. A character CP932 cannot represent
// refuses the text, also past the cut.
Cp932Encoding EncodeStoredUnits(std::string_view text, std::size_t limit) {
    std::string bytes;
    bool cut = false;
    std::size_t index = 0;
    for (const std::string_view c : SplitCharacters(text)) {
        const char32_t code = DecodeCodePoint(c);
        Cp932Encoding one{Status::Ok(), {}, {}, 0};
        if (IsStoredByte(code)) {
            one.bytes = std::string(1, static_cast<char>(code - kStoredByteBase));
        } else {
            one = EncodeCp932(c);
            if (!one.status.ok()) {
                one.badIndex = index;
                return one;
            }
        }
        cut = cut || bytes.size() + one.bytes.size() > limit;
        if (!cut) bytes += one.bytes;
        ++index;
    }
    return {Status::Ok(), std::move(bytes), {}, 0};
}

void DecodeStoredInto(std::string_view bytes, NameRecord& record, Filling filling) {
    DecodeNameRecordInto(bytes, record, filling);
    std::string* const decoded[] = {&record.姓, &record.名, &record.備考};
    bool needed[std::size(decoded)];
    bool any = false;
    for (std::size_t i = 0; i < std::size(decoded); ++i) {
        needed[i] = NeedsStoredBytes(*decoded[i], decoded[i] == &record.備考);
        any = any || needed[i];
    }
    if (!any) return;
    // Only a partial last record needs completing first; a whole one is read where it lies.
    const std::string completed =
        bytes.size() < kNameRecordSize ? CompleteRecordBytes(bytes) : std::string();
    const RecordTextBytes texts =
        TextBytesOf(completed.empty() ? bytes : std::string_view(completed), filling);
    const std::string_view fields[] = {texts.姓, texts.名, texts.備考};
    for (std::size_t i = 0; i < std::size(decoded); ++i) {
        if (needed[i]) *decoded[i] = DecodeKeepingBytes(fields[i], decoded[i] == &record.備考);
    }
}

}  // namespace

bool HasStoredByte(std::string_view text) {
    for (const std::string_view c : SplitCharacters(text)) {
        if (IsStoredByte(DecodeCodePoint(c))) return true;
    }
    return false;
}

Cp932Encoding EncodeStoredText(std::string_view text) {
    if (!HasStoredByte(text)) return EncodeCp932(text);
    return EncodeStoredUnits(text, std::string::npos);
}

NameRecord DecodeStoredRecord(std::string_view bytes) {
    NameRecord record;
    DecodeStoredRecordInto(bytes, record);
    return record;
}

void DecodeStoredRecordInto(std::string_view bytes, NameRecord& record) {
    DecodeStoredInto(bytes, record, Filling::Kept);
}

void DecodeStoredTrimmedRecordInto(std::string_view bytes, NameRecord& record) {
    DecodeStoredInto(bytes, record, Filling::Trimmed);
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
    struct Field {
        const char* name;
        const std::string& text;
        std::size_t offset;
        std::size_t width;
    };
    const Field fields[] = {{"姓", record.姓, 0, kNameFieldWidth},
                            {"名", record.名, kMeiOffset, kNameFieldWidth},
                            {"備考", record.備考, kMemoOffset, kMemoFieldWidth}};
    std::string& bytes = *result;
    for (const Field& field : fields) {
        Cp932Encoding encoding = EncodeStoredUnits(field.text, field.width);
        if (!encoding.status.ok()) {
            return Status::Fail(UnsavableCharacterMessage(field.name, encoding.badCharacter));
        }
        encoding.bytes.resize(field.width, ' ');
        bytes.replace(field.offset, field.width, encoding.bytes);
    }
    return result;
}

}  // namespace kirobu
