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

// The indexes of the elements of a list sorted by a text whose text is key.
template <typename List, typename Text>
std::pair<std::size_t, std::size_t> EqualRange(const List& list, std::string_view key, Text text) {
    // The first index is where texts stop being less than key, the second where they stop being
    // equal to it, so the list must be sorted by this same text. A key that is absent gives two
    // equal indexes, an empty range.
    const std::size_t first = PartitionPoint(list, 0, [&](const auto& e) { return text(e) < key; });
    return {first, PartitionPoint(list, first, [&](const auto& e) { return text(e) == key; })};
}

using KanjiRange = std::pair<std::size_t, std::size_t>;

KanjiRange ReadAs(const CandidateSet& set, std::string_view reading) {
    return EqualRange(set.kanji, reading, [](const KanjiReading& k) { return k.reading; });
}

// The spellings the dictionary holds for the folded reading, with their sexes.
std::map<std::string_view, std::uint8_t> DictionarySpellings(const CandidateSet& set,
                                                             std::string_view folded) {
    const auto [first, last] =
        EqualRange(set.names, folded, [](const Candidate& c) { return c.foldedReading; });
    std::map<std::string_view, std::uint8_t> spellings;
    for (std::size_t i = first; i < last; ++i) {
        const Candidate candidate = set.names[i];
        // A spelling listed more than once under the reading gathers the sexes of all its entries,
        // so a single entry with a known sex is enough to make the value differ from
        // UnknownSexBit.
        spellings[candidate.name] |= candidate.sexes;
    }
    return spellings;
}

}  // namespace

ComposedNames ComposeNames(const CandidateSet& set, std::string_view reading) {
    ComposedNames composed;
    if (!IsKanaText(reading)) return composed;
    // A deque keeps its elements in place when it grows at the end, so this reference and the
    // texts the candidates point to survive the later additions. The reading must go in first,
    // because Reading() returns the front.
    const std::string& folded = composed.text_.emplace_back(FoldToHiragana(reading));
    const std::map<std::string_view, std::uint8_t> known = DictionarySpellings(set, folded);
    std::set<std::string> seen;
    // The second array is cleared as a whole when either character lacks its count: {7, 5, 0} with
    // {8, 0, 0} is stored as {7, 5, 0} with {0, 0, 0}.
    auto add = [&](std::string name, std::array<std::int16_t, 3> shin,
                   std::array<std::int16_t, 3> kyu) {
        // A character whose old form is beyond the limit leaves the name out under that school.
        if (kyu[0] == 0 || (shin[1] != 0 && kyu[1] == 0)) kyu = {};
        const auto found = known.find(name);
        // Different splits can build the same spelling; the first one met keeps its counts and the
        // rest are dropped. The set takes a copy, since the name itself is moved into the storage
        // below.
        if ((found != known.end() && found->second != UnknownSexBit) || !seen.insert(name).second) {
            return;
        }
        std::uint8_t flags = RegistrableFlag | ComposedFlag;
        if (found != known.end()) flags |= UnknownInDictionaryFlag;
        const std::string& stored = composed.text_.emplace_back(std::move(name));
        composed.names_.push_back({stored, folded, folded, shin, kyu, BothBits, flags});
    };
    // One-character spellings: the kanji must be read as the whole reading.
    for (auto [k, end] = ReadAs(set, folded); k != end; ++k) {
        const KanjiReading kanji = set.kanji[k];
        add(std::string(kanji.character), {kanji.strokes[0], 0, 0}, {kanji.strokes[1], 0, 0});
    }
    const std::vector<std::string_view> kana = SplitCharacters(folded);
    // A reading of one kana has no split, so the loop does not run for it.
    for (std::size_t cut = 1; cut < kana.size(); ++cut) {
        // The pieces point into folded, so the distance between the pointers is the split's byte
        // offset. For はるか, cut 1 gives 3 bytes, は and るか, and cut 2 gives 6 bytes, はる and か.
        const std::size_t bytes = static_cast<std::size_t>(kana[cut].data() - folded.data());
        const KanjiRange first = ReadAs(set, std::string_view(folded).substr(0, bytes));
        const KanjiRange second = ReadAs(set, std::string_view(folded).substr(bytes));
        for (std::size_t i = first.first; i != first.second; ++i) {
            const KanjiReading a = set.kanji[i];
            for (std::size_t j = second.first; j != second.second; ++j) {
                const KanjiReading b = set.kanji[j];
                add(std::string(a.character) + std::string(b.character),
                    {a.strokes[0], b.strokes[0], 0}, {a.strokes[1], b.strokes[1], 0});
            }
        }
    }
    std::sort(composed.names_.begin(), composed.names_.end(), NameOrderLess);
    return composed;
}

}  // namespace kirobu
