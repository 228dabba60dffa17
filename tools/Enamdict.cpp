// SPDX-License-Identifier: GPL-3.0-or-later
#include "Enamdict.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "naming/Candidate.h"
#include "naming/KanaFold.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

// Notes the tags of one tag list such as "f" or "p,s,m" in the entry; a list that also holds h
// names a person's full name, whose sex tags are not those of a given name.
void AddTags(std::string_view tags, EnamdictEntry& entry) {
    // Gathered apart from the entry because h may follow a sex tag: in "f,h" the f has to be
    // dropped, which is known only at the end of the list. The s tag is noted at once, even beside
    // an h.
    std::uint8_t sexes = 0;
    bool fullName = false;
    while (!tags.empty()) {
        const std::size_t comma = tags.find(',');
        const std::string_view tag = tags.substr(0, comma);
        if (tag == "m") sexes |= MaleBit;
        if (tag == "f") sexes |= FemaleBit;
        if (tag == "g") sexes |= UnknownSexBit;
        if (tag == "h") fullName = true;
        if (tag == "s") entry.surname = true;
        // Leaves before remove_prefix: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (comma == std::string_view::npos) break;
        tags.remove_prefix(comma + 1);
    }
    if (!fullName) entry.sexes |= sexes;
}

// Expects folded text, as small katakana are not matched. っ is not among these, so it counts as a
// syllable of its own.
bool IsSmallKana(char32_t c) {
    return c == U'ぁ' || c == U'ぃ' || c == U'ぅ' || c == U'ぇ' || c == U'ぉ' || c == U'ゃ' ||
           c == U'ゅ' || c == U'ょ' || c == U'ゎ';
}

// The tags of all senses: every field between slashes that opens with "(tags)".
void AddTagsOfGlosses(std::string_view glosses, EnamdictEntry& entry) {
    std::size_t at = 0;
    while ((at = glosses.find("/(", at)) != std::string_view::npos) {
        const std::size_t open = at + 2;
        const std::size_t close = glosses.find(')', open);
        // An unclosed list ends the scan; tags from earlier senses stay.
        if (close == std::string_view::npos) break;
        AddTags(glosses.substr(open, close - open), entry);
        at = close;
    }
}

}  // namespace

// Walks the spelling character by character, keeping the set of reading prefixes that the
// characters so far can cover. For 愛子 read あいこ, 愛 can cover 1, 2 or 3 kana, after which 子 can end
// at 2 or 3; 3 is the whole reading, so it fits.
bool ReadingFitsSpelling(std::string_view spelling, std::string_view reading) {
    if (!IsKanaText(reading)) return false;
    const std::vector<std::string_view> written = SplitCharacters(spelling);
    const std::string folded = FoldToHiragana(reading);
    std::vector<char32_t> read;
    for (std::string_view c : SplitCharacters(folded)) {
        read.push_back(DecodeCodePoint(c));
    }
    // reach[j]: the characters so far can stand for the first j kana of the reading.
    std::vector<bool> reach(read.size() + 1, false);
    reach[0] = true;
    for (std::string_view character : written) {
        // Starts out empty, so each character has to use up at least one kana.
        std::vector<bool> next(read.size() + 1, false);
        const bool kana = IsKanaText(character);
        const char32_t self = kana ? DecodeCodePoint(FoldToHiragana(character)) : 0;
        for (std::size_t j = 0; j < read.size(); ++j) {
            if (!reach[j]) continue;
            if (kana) {
                if (read[j] == self) next[j + 1] = true;
                continue;
            }
            // A small kana belongs to the syllable before it, so a split between き and ょ leads
            // nowhere for a following kanji.
            if (IsSmallKana(read[j])) continue;
            int syllables = 0;
            for (std::size_t k = j; k < read.size(); ++k) {
                if (!IsSmallKana(read[k])) ++syllables;
                // Small kana do not raise the count: きょう is three kana but two syllables. The
                // fifth syllable ends the stretch.
                if (syllables > 4) break;
                next[k + 1] = true;
            }
        }
        reach = std::move(next);
    }
    return reach[read.size()];
}

std::string DecodeEucJp(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    // A two-byte EUC-JP character can take three bytes in UTF-8, hence the factor; the extra 16
    // leave some room for short input.
    std::string out(bytes.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        // Worked out anew on each pass, because resize may move the buffer; only the offset in
        // used survives that.
        char* to = out.data() + used;
        std::size_t toLeft = out.size() - used;
        const std::size_t result = iconv(cd, &in, &inLeft, &to, &toLeft);
        used = static_cast<std::size_t>(to - out.data());
        if (result != static_cast<std::size_t>(-1)) break;
        // Also grows when fewer than 3 bytes are left, so that the replacement character fits. The
        // input has not moved on, so the next pass meets the same bad byte again.
        if (errno == E2BIG || toLeft < 3) {
            out.resize(out.size() * 2);
            continue;
        }
        out.replace(used, 3, "\uFFFD");  // EILSEQ or EINVAL: the byte becomes U+FFFD
        used += 3;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    out.resize(used);
    return out;
}

std::optional<EnamdictEntry> ParseEnamdictLine(std::string_view line) {
    // Splitting at '\n' leaves the '\r' of a CRLF line ending in place.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    EnamdictEntry entry;
    entry.headword = line.substr(0, space);
    std::string_view rest = line.substr(space + 1);
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find("] ");
        // A close of 1 means empty brackets, "[] ", and so no reading.
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        entry.reading = rest.substr(1, close - 1);
        rest.remove_prefix(close + 2);
    } else {
        entry.reading = entry.headword;
    }
    if (!rest.starts_with('/')) return std::nullopt;
    AddTagsOfGlosses(rest, entry);
    return entry;
}

}  // namespace kirobu
