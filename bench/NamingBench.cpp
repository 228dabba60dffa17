// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "naming/CandidateList.h"
#include "naming/ComposedNames.h"
#include "naming/FamilyName.h"
#include "naming/Ranking.h"

namespace kirobu {
namespace {

// The candidate file the build generated into the program directory.
const std::string kProgramDir = std::string(KIROBU_PROGRAM_DIR) + "/";

const std::shared_ptr<const CandidateSet>& Loaded() {
    static const std::shared_ptr<const CandidateSet> set = *LoadCandidates(kProgramDir);
    return set;
}

const AvoidList& Avoid() {
    static const AvoidList avoid = *LoadAvoidList("", kProgramDir);
    return avoid;
}

InputValues Yamada() {
    return CheckFamilyName({"山田", {"3", "5", ""}, 0}).values;
}

void BM_LoadCandidates(benchmark::State& state) {
    for (auto _ : state) {
        CandidateLoad load = LoadCandidates(kProgramDir);
        if (!load.ok()) state.SkipWithError(load.message().c_str());
        benchmark::DoNotOptimize(load.ok());
    }
    state.counters["candidates"] = static_cast<double>(Loaded()->names.size());
    state.counters["kanji"] = static_cast<double>(Loaded()->kanji.size());
}
BENCHMARK(BM_LoadCandidates)->Unit(benchmark::kMillisecond);

// Every candidate judged at all four levels for 山田 (each distinct stroke triple once) and put
// in ranking order (both sexes: the sex only filters).
void BM_RankCandidates(benchmark::State& state) {
    const InputValues family = Yamada();
    for (auto _ : state) {
        Ranking ranking = RankCandidates(Loaded(), {}, family, Avoid());
        benchmark::DoNotOptimize(ranking.rows.data());
    }
    state.counters["judged"] =
        static_cast<double>(RankCandidates(Loaded(), {}, family, Avoid()).judgements.size());
}
BENCHMARK(BM_RankCandidates)->Unit(benchmark::kMillisecond);

// Ranking plus the sex filter: every candidate of one sex, in order.
void BM_RankOneSex(benchmark::State& state) {
    const InputValues family = Yamada();
    CandidateFilter male;
    male.sex = Sex::Male;
    for (auto _ : state) {
        const Ranking ranking = RankCandidates(Loaded(), {}, family, Avoid());
        auto rows = FilterRanking(ranking, male).rows;
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RankOneSex)->Unit(benchmark::kMillisecond);

// What suggest --sei 山田 --sex 男 does after loading: only the names that sex can pass ranked,
// then filtered.
void BM_RankForSuggest(benchmark::State& state) {
    const InputValues family = Yamada();
    CandidateFilter male;
    male.sex = Sex::Male;
    std::size_t lines = 0;
    for (auto _ : state) {
        const Ranking ranking = RankCandidatesFor(male, Loaded(), {}, family, Avoid());
        auto rows = FilterRanking(ranking, male).rows;
        lines = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RankForSuggest)->Unit(benchmark::kMillisecond);

// The spellings built for a reading from the kanji's readings.
void BM_Compose(benchmark::State& state, const char* reading) {
    std::size_t built = 0;
    for (auto _ : state) {
        ComposedNames composed = ComposeNames(*Loaded(), reading);
        built = composed.Names().size();
        benchmark::DoNotOptimize(composed.Names().data());
    }
    state.counters["built"] = static_cast<double>(built);
}
BENCHMARK_CAPTURE(BM_Compose, haruto, "はると")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compose, yuuto, "ゆうと")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compose, kana, "かな")->Unit(benchmark::kMillisecond);

// What suggest --reading does after loading: compose, rank everything, filter one sex.
void BM_RankForReading(benchmark::State& state) {
    const InputValues family = Yamada();
    CandidateFilter filter;
    filter.reading = *ParseReadingPattern("はると");
    filter.sex = Sex::Male;
    for (auto _ : state) {
        const Ranking ranking =
            RankCandidatesFor(filter, Loaded(), ComposeNames(*Loaded(), "はると"), family, Avoid());
        auto rows = FilterRanking(ranking, filter).rows;
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RankForReading)->Unit(benchmark::kMillisecond);

// Re-filtering an existing ranking, as each keystroke in the window does: a reading prefix, a
// character, and the unfiltered list of one sex.
void BM_Refilter(benchmark::State& state, const char* reading, const char* contains) {
    const Ranking ranking = RankCandidates(Loaded(), {}, Yamada(), Avoid());
    CandidateFilter filter;
    filter.reading = *ParseReadingPattern(reading);
    filter.contains = contains;
    filter.sex = Sex::Female;
    std::size_t matches = 0;
    for (auto _ : state) {
        auto rows = FilterRanking(ranking, filter).rows;
        matches = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK_CAPTURE(BM_Refilter, sex_only, "", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refilter, reading_prefix, "は*", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refilter, contains, "", "美")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirobu
