// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "divination/CalcKaku.h"
#include "platform/Utf8.h"
#include "report/BuildReport.h"
#include "report/WriteJudgingSections.h"
#include "strokes/GetKakusu.h"

namespace kirobu {
namespace {

const std::string kDataDir = std::string(KIROBU_SOURCE_DIR) + "/data/";

InputFields YamadaTarou() {
    return {"山田", "太郎", {"3", "5", "", "4", "9", ""}, 0, 0};
}

bool ReadingFilesPresent() {
    for (const char* name : {"総格.txt", "外格.txt", "地格.txt", "人格.txt", "天格.txt",
                             "家庭運.txt", "交際運.txt", "内運Ｂ.txt", "内運Ａ.txt"}) {
        if (!std::filesystem::is_regular_file(kDataDir + name)) return false;
    }
    return true;
}

// One whole divination as the GUI and the CLI run it, nine reading files read included.
void BM_BuildReport(benchmark::State& state) {
    if (!ReadingFilesPresent()) {
        state.SkipWithError("the reading files of data/ are missing");
        return;
    }
    const InputFields fields = YamadaTarou();
    for (auto _ : state) {
        ReportResult report = BuildReport(fields, kDataDir);
        benchmark::DoNotOptimize(report.text.data());
    }
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

// The engine alone: validation, the grid table and the four judging sections.
void BM_Engine(benchmark::State& state) {
    const InputFields fields = YamadaTarou();
    for (auto _ : state) {
        const CheckResult check = CheckInput(fields);
        const KakuTable table = CalcKaku(check.values);
        std::string reportText;
        WriteJudgingSections(table, reportText);
        benchmark::DoNotOptimize(reportText.data());
    }
}
BENCHMARK(BM_Engine)->Unit(benchmark::kMicrosecond);

// Stroke dictionary lookups, as the auto-fill makes them on every keystroke: characters found
// early, late and not at all.
void BM_GetKakusu(benchmark::State& state) {
    const std::vector<std::string_view> characters =
        SplitCharacters("山田太郎佐藤鈴木花子龍馬が𠮷");
    for (auto _ : state) {
        for (std::string_view character : characters) {
            benchmark::DoNotOptimize(GetKakusu(character));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(characters.size()));
}
BENCHMARK(BM_GetKakusu);

}  // namespace
}  // namespace kirobu

BENCHMARK_MAIN();
