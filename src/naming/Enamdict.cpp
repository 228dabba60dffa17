#include "naming/Enamdict.h"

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
