#include "naming/Enamdict.h"

#include <iconv.h>

#include <cerrno>

#include "naming/Candidate.h"

namespace kirobu {
namespace {

// The sex bits of one tag list such as "f" or "p,s,m".
std::uint8_t SexesOfTags(std::string_view tags) {
    std::uint8_t sexes = 0;
    while (!tags.empty()) {
        const std::size_t comma = tags.find(',');
        const std::string_view tag = tags.substr(0, comma);
        if (tag == "m") sexes |= MaleBit;
        if (tag == "f") sexes |= FemaleBit;
        if (tag == "g") sexes |= BothBits;
        if (comma == std::string_view::npos) break;
        tags.remove_prefix(comma + 1);
    }
    return sexes;
}

// The sex bits of all senses: every field between slashes that opens with "(tags)".
std::uint8_t SexesOfGlosses(std::string_view glosses) {
    std::uint8_t sexes = 0;
    std::size_t at = 0;
    while ((at = glosses.find("/(", at)) != std::string_view::npos) {
        const std::size_t open = at + 2;
        const std::size_t close = glosses.find(')', open);
        if (close == std::string_view::npos) break;
        sexes |= SexesOfTags(glosses.substr(open, close - open));
        at = close;
    }
    return sexes;
}

}  // namespace

std::string DecodeEucJp(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out(bytes.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        char* to = out.data() + used;
        std::size_t toLeft = out.size() - used;
        const std::size_t result = iconv(cd, &in, &inLeft, &to, &toLeft);
        used = static_cast<std::size_t>(to - out.data());
        if (result != static_cast<std::size_t>(-1)) break;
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
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        entry.reading = rest.substr(1, close - 1);
        rest.remove_prefix(close + 2);
    } else {
        entry.reading = entry.headword;
    }
    if (!rest.starts_with('/')) return std::nullopt;
    entry.sexes = SexesOfGlosses(rest);
    return entry;
}

}  // namespace kirobu
