#include "namedb/RecordSearch.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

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

}  // namespace

std::string FoldForSearch(std::string_view utf8) {
    const std::u16string normalized = NormalizeCompatibility(ToUtf16(utf8));
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < normalized.size(); ++i) {
        char32_t c = normalized[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < normalized.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (normalized[++i] - 0xDC00);
        }
        if (!IsDropped(c)) out += EncodeCodePoint(FoldCodePoint(c));
    }
    return out;
}

std::string RecordSearchKey(const NameRecord& record) {
    return FoldForSearch(record.姓 + record.名) + kPartSeparator + FoldForSearch(record.備考);
}

RecordSearchIndex::RecordSearchIndex(const std::vector<NameRecord>& records) {
    keys_.reserve(records.size());
    for (const NameRecord& record : records) keys_.push_back(RecordSearchKey(record));
}

std::vector<std::size_t> RecordSearchIndex::Filter(std::string_view query) const {
    const std::string folded = FoldForSearch(query);
    std::vector<std::size_t> matches;
    matches.reserve(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (folded.empty() || keys_[i].find(folded) != std::string::npos) matches.push_back(i);
    }
    return matches;
}

}  // namespace kirobu
