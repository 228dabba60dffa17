// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Utf8.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {
namespace {

const KanjiDictionary& Dictionary() {
    static const Expected<KanjiDictionary> load =
        LoadKanjiDictionary(std::string(KIROBU_SOURCE_DIR) + "/data/");
    return *load;
}

std::int64_t TotalCharacters(const std::vector<std::string_view>& names) {
    std::int64_t count = 0;
    for (std::string_view name : names) count += static_cast<std::int64_t>(CharacterCount(name));
    return count;
}

// The layered lookup over whole name parts, as the auto-fill makes it on every keystroke;
// items are characters, comparable with BM_GetKakusu. Arg 0: names the table covers (the
// same characters as BM_GetKakusu); arg 1: names that need the layers beyond the table.
void BM_LookupStrokes(benchmark::State& state) {
    const std::vector<std::string_view> names =
        state.range(0) == 0
            ? std::vector<std::string_view>{"山田", "太郎", "佐藤", "鈴木",
                                            "花子", "龍馬", "が",   "𠮷"}
            : std::vector<std::string_view>{"佐々木", "澤", "齋藤", "髙橋", "ぱ", "みすゞ", "ー"};
    const KanjiDictionary* dictionary = &Dictionary();
    for (auto _ : state) {
        for (std::string_view name : names) {
            benchmark::DoNotOptimize(LookupStrokes(name, dictionary));
        }
    }
    state.SetItemsProcessed(state.iterations() * TotalCharacters(names));
}
BENCHMARK(BM_LookupStrokes)->Arg(0)->Arg(1);

// Reading and indexing the kanji data file, once per session at the first fill that needs it.
void BM_LoadKanjiDictionary(benchmark::State& state) {
    const std::string dir = std::string(KIROBU_SOURCE_DIR) + "/data/";
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadKanjiDictionary(dir));
    }
}
BENCHMARK(BM_LoadKanjiDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirobu
