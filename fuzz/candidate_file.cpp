// Any bytes as a candidate file: parsing must not crash; a file that parses writes back to a text
// that parses to the same candidates, and the ranking keeps every one of them.
#include <cstdlib>
#include <string_view>

#include "naming/CandidateList.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto load = kirobu::ParseCandidateFile(text);
    if (!load.ok()) return 0;
    const auto again = kirobu::ParseCandidateFile(kirobu::FormatCandidateFile(*load));
    if (!again.ok() || *again != *load) std::abort();
    const kirobu::CheckResult family = kirobu::CheckFamilyName({"山田", {"3", "5", ""}, 0});
    const kirobu::Ranking ranking = kirobu::RankCandidates(*load, family.values);
    if (kirobu::FilterRanking(ranking, *load, {}).size() != load->size()) {
        std::abort();
    }
    return 0;
}
