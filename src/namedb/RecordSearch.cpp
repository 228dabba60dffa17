// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/RecordSearch.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>

#include "platform/Utf8.h"

namespace kirobu {
namespace {

// Separates a record's name from its memo in the key; FoldForSearch never produces it.
constexpr char kPartSeparator = '\n';

// NFKC through ICU: full-width ASCII and half-width katakana (with their voiced marks) become
// their ordinary forms. Text that ICU cannot take stays as it was.
std::u16string NormalizeCompatibility(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status)) return text;
    std::u16string out(text.size() * 2 + 8, u'\0');
    const int32_t length = unorm2_normalize(nfkc, text.data(), static_cast<int32_t>(text.size()),
                                            out.data(), static_cast<int32_t>(out.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(static_cast<std::size_t>(length));
        unorm2_normalize(nfkc, text.data(), static_cast<int32_t>(text.size()), out.data(), length,
                         &status);
    }
    if (U_FAILURE(status)) return text;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

bool IsDropped(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\r' || c == U'\n' || c == U'\t';
}

char32_t FoldCodePoint(char32_t c) {
    if (c >= U'ァ' && c <= U'ヶ') return c - (U'ァ' - U'ぁ');  // katakana to hiragana
    if (c == U'ヽ' || c == U'ヾ') return c - (U'ヽ' - U'ゝ');
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

// UTF-8 to ICU's UTF-16; a malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size(), u'\0');  // never more UTF-16 units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

// Characters that NFKC leaves as they are whatever stands beside them: ASCII, hiragana and
// katakana without the compatibility marks, the common CJK punctuation and brackets, the
// ideographs and the ideographic space. Text of these alone needs no normalization, and names
// and memos are nearly always such text.
bool IsNfkcStable(char32_t c) {
    return c < 0x80 || c == 0x3000 || (c >= 0x3001 && c <= 0x3011) || c == 0x301C ||
           (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FE) ||
           (c >= 0x4E00 && c <= 0x9FFF);
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {  // every stable character beyond ASCII takes three bytes
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendFoldedCodePoint(char32_t c, std::string& out) {
    if (!IsDropped(c)) AppendUtf8(FoldCodePoint(c), out);
}

// Appends the folded text when it is well-formed UTF-8 of stable characters alone; otherwise
// gives false and leaves out as it was.
bool AppendFoldedDirectly(std::string_view utf8, std::string& out) {
    const std::size_t before = out.size();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        if (lead >= 0x80) {
            const bool threeBytes = (lead & 0xF0) == 0xE0 && i + 2 < utf8.size() &&
                                    (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80 &&
                                    (static_cast<unsigned char>(utf8[i + 2]) & 0xC0) == 0x80;
            c = threeBytes ? ((lead & 0x0Fu) << 12) |
                                 ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                                 (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu)
                           : 0;
            if (!threeBytes || !IsNfkcStable(c)) {
                out.resize(before);
                return false;
            }
            i += 3;
        } else {
            ++i;
        }
        AppendFoldedCodePoint(c, out);
    }
    return true;
}

void AppendFoldedThroughNfkc(std::string_view utf8, std::string& out) {
    const std::u16string normalized = NormalizeCompatibility(ToUtf16(utf8));
    for (std::size_t i = 0; i < normalized.size(); ++i) {
        char32_t c = normalized[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < normalized.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (normalized[++i] - 0xDC00);
        }
        if (!IsDropped(c)) out += EncodeCodePoint(FoldCodePoint(c));
    }
}

void AppendFolded(std::string_view utf8, std::string& out) {
    if (!AppendFoldedDirectly(utf8, out)) AppendFoldedThroughNfkc(utf8, out);
}

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
    std::string out;
    AppendFolded(utf8, out);
    return out;
}

std::string RecordSearchKey(const NameRecord& record) {
    std::string key;
    key.reserve(record.姓.size() + record.名.size() + record.備考.size() + 1);
    // The name is folded as one text, so that NFKC may join the end of 姓 to the start of 名; when
    // both parts fold directly nothing can join.
    if (!AppendFoldedDirectly(record.姓, key) || !AppendFoldedDirectly(record.名, key)) {
        key.clear();
        AppendFoldedThroughNfkc(record.姓 + record.名, key);
    }
    key += kPartSeparator;
    AppendFolded(record.備考, key);
    return key;
}

RecordSearchIndex::RecordSearchIndex(const std::vector<NameRecord>& records) {
    Append(records);
}

void RecordSearchIndex::Append(const std::vector<NameRecord>& records) {
    keys_.reserve(keys_.size() + records.size());
    for (const NameRecord& record : records) keys_.push_back(RecordSearchKey(record));
}

std::vector<std::size_t> RecordSearchIndex::Filter(std::string_view query,
                                                   std::size_t first) const {
    const std::string folded = FoldForSearch(query);
    std::vector<std::size_t> matches;
    matches.reserve(keys_.size() - std::min(first, keys_.size()));
    for (std::size_t i = first; i < keys_.size(); ++i) {
        if (folded.empty() || keys_[i].find(folded) != std::string::npos) matches.push_back(i);
    }
    return matches;
}

}  // namespace kirobu
