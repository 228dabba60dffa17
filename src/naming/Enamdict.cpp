/*
 * Splits a dictionary line into headword, reading and tags, and separately converts EUC-JP bytes
 * to UTF-8. The parser cuts the line at its punctuation from left to right, then hands the
 * remaining glosses to a walk over their tag lists. Tags are only ever added to the entry, so the
 * sexes and surname marks of several senses combine.
 */
#include "naming/Enamdict.h"

#include <iconv.h>

#include <cerrno>

#include "naming/Candidate.h"

namespace kirobu {
namespace {

// Notes the tags of one tag list such as "f" or "p,s,m" in the entry.
void AddTags(std::string_view tags, EnamdictEntry& entry) {
    while (!tags.empty()) {
        const std::size_t comma = tags.find(',');
        const std::string_view tag = tags.substr(0, comma);
        if (tag == "m") entry.sexes |= MaleBit;
        if (tag == "f") entry.sexes |= FemaleBit;
        if (tag == "g") entry.sexes |= BothBits;
        if (tag == "s") entry.surname = true;
        // The last tag has no comma after it and was taken whole above. For "p,s,m" the p changes
        // nothing, the s marks a surname and the m adds MaleBit.
        if (comma == std::string_view::npos) break;
        tags.remove_prefix(comma + 1);
    }
}

// The tags of all senses: every field between slashes that opens with "(tags)".
void AddTagsOfGlosses(std::string_view glosses, EnamdictEntry& entry) {
    std::size_t at = 0;
    while ((at = glosses.find("/(", at)) != std::string_view::npos) {
        const std::size_t open = at + 2;
        const std::size_t close = glosses.find(')', open);
        if (close == std::string_view::npos) break;
        AddTags(glosses.substr(open, close - open), entry);
        at = close;
    }
}

}  // namespace

std::string DecodeEucJp(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    // Two EUC-JP bytes commonly become three in UTF-8, hence half as much again; the loop enlarges
    // the buffer if that falls short.
    std::string out(bytes.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        char* to = out.data() + used;
        std::size_t toLeft = out.size() - used;
        const std::size_t result = iconv(cd, &in, &inLeft, &to, &toLeft);
        // iconv moves its pointers past what it converted even when it fails, so that output is
        // kept and the next round carries on from there.
        used = static_cast<std::size_t>(to - out.data());
        if (result != static_cast<std::size_t>(-1)) break;
        // Also taken for a bad byte when fewer than three bytes of room are left: no input is
        // skipped, and the next round meets the same byte with space for its replacement.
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
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    EnamdictEntry entry;
    entry.headword = line.substr(0, space);
    std::string_view rest = line.substr(space + 1);
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find("] ");
        // A bracket that is not closed, or an empty reading, refuses the line. In "花子 [はなこ] /(f)
        // Hanako/" close is 10, so nine bytes of reading are taken and twelve removed, leaving the
        // glosses.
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
