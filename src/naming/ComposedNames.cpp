// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/ComposedNames.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "naming/KanaFold.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

using KanjiRange =
    std::pair<std::vector<KanjiReading>::const_iterator, std::vector<KanjiReading>::const_iterator>;

KanjiRange ReadAs(const CandidateSet& set, std::string_view reading) {
    const auto first =
        std::partition_point(set.kanji.begin(), set.kanji.end(),
                             [&](const KanjiReading& k) { return k.reading < reading; });
    const auto last = std::partition_point(
        first, set.kanji.end(), [&](const KanjiReading& k) { return k.reading == reading; });
    return {first, last};
}

// The spellings the dictionary holds for the folded reading, with their sexes.
std::map<std::string_view, std::uint8_t> DictionarySpellings(const CandidateSet& set,
                                                             std::string_view folded) {
    const auto first =
        std::partition_point(set.names.begin(), set.names.end(),
                             [&](const Candidate& c) { return c.foldedReading < folded; });
    std::map<std::string_view, std::uint8_t> spellings;
    for (auto it = first; it != set.names.end() && it->foldedReading == folded; ++it) {
        spellings[it->name] |= it->sexes;
    }
    return spellings;
}

}  // namespace

ComposedNames ComposeNames(const CandidateSet& set, std::string_view reading) {
    ComposedNames composed;
    if (!IsKanaText(reading)) return composed;
    const std::string& folded = composed.text_.emplace_back(FoldToHiragana(reading));
    const std::map<std::string_view, std::uint8_t> known = DictionarySpellings(set, folded);
    std::set<std::string> seen;
    auto add = [&](std::string name, std::array<std::int16_t, 3> shin,
                   std::array<std::int16_t, 3> kyu) {
        // A character whose old form is beyond the limit leaves the name out under that school.
        if (kyu[0] == 0 || (shin[1] != 0 && kyu[1] == 0)) kyu = {};
        const auto found = known.find(name);
        if ((found != known.end() && found->second != UnknownSexBit) || !seen.insert(name).second) {
            return;
        }
        std::uint8_t flags = RegistrableFlag | ComposedFlag;
        if (found != known.end()) flags |= UnknownInDictionaryFlag;
        const std::string& stored = composed.text_.emplace_back(std::move(name));
        composed.names_.push_back({stored, folded, folded, shin, kyu, BothBits, flags});
    };
    for (auto [it, end] = ReadAs(set, folded); it != end; ++it) {
        add(std::string(it->character), {it->strokes[0], 0, 0}, {it->strokes[1], 0, 0});
    }
    const std::vector<std::string_view> kana = SplitCharacters(folded);
    for (std::size_t cut = 1; cut < kana.size(); ++cut) {
        const std::size_t bytes = static_cast<std::size_t>(kana[cut].data() - folded.data());
        const KanjiRange first = ReadAs(set, std::string_view(folded).substr(0, bytes));
        const KanjiRange second = ReadAs(set, std::string_view(folded).substr(bytes));
        for (auto a = first.first; a != first.second; ++a) {
            for (auto b = second.first; b != second.second; ++b) {
                add(std::string(a->character) + std::string(b->character),
                    {a->strokes[0], b->strokes[0], 0}, {a->strokes[1], b->strokes[1], 0});
            }
        }
    }
    std::sort(composed.names_.begin(), composed.names_.end(), NameOrderLess);
    return composed;
}

}  // namespace kirobu
