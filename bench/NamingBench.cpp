#include <benchmark/benchmark.h>

#include <string>

#include "naming/CandidateList.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"

namespace kirobu {
namespace {

// The candidate file the build generated into the program directory.
const std::string kProgramDir = std::string(KIROBU_PROGRAM_DIR) + "/";

const std::vector<Candidate>& Loaded() {
    static const Expected<std::vector<Candidate>> load = LoadCandidates(kProgramDir);
    return *load;
}

InputValues Yamada() {
    return CheckFamilyName({"山田", {"3", "5", ""}, 0}).values;
}

void BM_LoadCandidates(benchmark::State& state) {
    for (auto _ : state) {
        Expected<std::vector<Candidate>> load = LoadCandidates(kProgramDir);
        if (!load.ok()) state.SkipWithError(load.message().c_str());
        benchmark::DoNotOptimize(load->data());
    }
    state.counters["candidates"] = static_cast<double>(Loaded().size());
}
BENCHMARK(BM_LoadCandidates)->Unit(benchmark::kMillisecond);

// Every candidate judged for 山田 and put in ranking order (both sexes: the sex only filters).
void BM_RankCandidates(benchmark::State& state) {
    const InputValues family = Yamada();
    for (auto _ : state) {
        Ranking ranking = RankCandidates(Loaded(), family);
        benchmark::DoNotOptimize(ranking.rows.data());
    }
}
BENCHMARK(BM_RankCandidates)->Unit(benchmark::kMillisecond);

// Ranking plus the sex filter: every candidate of one sex, in order.
void BM_RankOneSex(benchmark::State& state) {
    const InputValues family = Yamada();
    CandidateFilter male;
    male.sex = Sex::Male;
    for (auto _ : state) {
        const Ranking ranking = RankCandidates(Loaded(), family);
        auto rows = FilterRanking(ranking, Loaded(), male);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RankOneSex)->Unit(benchmark::kMillisecond);

// Re-filtering an existing ranking, as each keystroke in the window does: a reading prefix, a
// character, and the unfiltered list of one sex.
void BM_Refilter(benchmark::State& state, const char* reading, const char* contains) {
    const Ranking ranking = RankCandidates(Loaded(), Yamada());
    CandidateFilter filter;
    filter.reading = *ParseReadingPattern(reading);
    filter.contains = contains;
    filter.sex = Sex::Female;
    std::size_t matches = 0;
    for (auto _ : state) {
        auto rows = FilterRanking(ranking, Loaded(), filter);
        matches = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK_CAPTURE(BM_Refilter, sex_only, "", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refilter, reading_prefix, "は*", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refilter, reading_exact, "はると", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refilter, contains, "", "美")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirobu
