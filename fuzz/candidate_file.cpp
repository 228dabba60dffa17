// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a candidate file: parsing must not crash; a file that parses writes back to bytes
// that parse to the same candidates, and the ranking, composing for a reading, keeps every one.
#include <cstdlib>
#include <string>
#include <vector>

#include "CandidateSelection.h"
#include "naming/CandidateList.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"

// Parses the input, copies the result into entry lists, formats and parses those again, then ranks
// the first parse together with names composed for one fixed reading and a fixed family name.
// Input that does not parse ends the run early with 0. A broken property calls std::abort, which
// the fuzzer sees as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kirobu::CandidateLoad load =
        kirobu::ParseCandidateFile(std::string(reinterpret_cast<const char*>(data), size));
    if (!load.ok()) return 0;
    std::vector<kirobu::CandidateEntry> entries;
    for (const kirobu::Candidate& c : (*load)->names) {
        entries.push_back({std::string(c.name), std::string(c.reading),
                           std::string(c.foldedReading), c.strokes, c.kyuStrokes, c.sexes,
                           c.flags});
    }
    std::vector<kirobu::KanjiEntry> kanji;
    for (const kirobu::KanjiReading& k : (*load)->kanji) {
        kanji.push_back({std::string(k.reading), std::string(k.character), k.strokes});
    }
    const kirobu::CandidateLoad again =
        kirobu::ParseCandidateFile(kirobu::FormatCandidateFile(entries, kanji));
    // Names are compared with their own operator, kanji by number only.
    if (!again.ok() || (*again)->names != (*load)->names ||
        (*again)->kanji.size() != (*load)->kanji.size()) {
        std::abort();
    }
    const kirobu::CheckResult family = kirobu::CheckFamilyName({"山田", {"3", "5", ""}, 0});
    kirobu::ComposedNames composed = kirobu::ComposeNames(**load, "はると");
    // Counted before the ranking call, which moves composed away. With 3 names in the file and 2
    // composed, the ranking must have 5 rows.
    const std::size_t total = (*load)->names.size() + composed.Names().size();
    const kirobu::Ranking ranking =
        kirobu::RankCandidates(*load, std::move(composed), family.values, {});
    kirobu::CandidateFilter everything;
    everything.anyKanji = true;
    if (ranking.rows.size() != total) std::abort();
    for (const kirobu::RankedName& row : ranking.rows) {
        // Judging the full name afresh catches a row paired with another candidate's judgement.
        if (ranking.JudgementOf(row).score !=
            kirobu::JudgeName(kirobu::WithGivenName(family.values, ranking.CandidateOf(row)))
                .score) {
            std::abort();
        }
    }
    // The result is dropped: this call only has to return.
    kirobu::FilterRanking(ranking, everything);
    return 0;
}
