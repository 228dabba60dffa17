// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that open over the main window, timed from their menu entry to the first paint of
// their table, on Qt's offscreen platform: the list window over a full database, the candidate
// window at its first opening.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/FileDialogs.h"
#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "namedb/NameFile.h"
#include "platform/DataPaths.h"
#include "print/Fonts.h"
#include "uilocale/JapaneseUi.h"

namespace kirobu {
namespace {

// The program directory with a Name.txt of count people, removed at the end.
class ProgramCopy {
public:
    explicit ProgramCopy(int count) {
        char pattern[] = "/tmp/kirobu-bench-XXXXXX";
        dir_ = std::string(mkdtemp(pattern)) + "/";
        std::filesystem::copy(KIROBU_PROGRAM_DIR, dir_, std::filesystem::copy_options::recursive);
        std::ofstream out(dir_ + "Name.txt", std::ios::binary | std::ios::trunc);
        NameRecord person{"佐藤", "太郎", {10, 18, 0, 4, 9, 0}, 1, 1, "顧客"};
        for (int i = 1; i <= count; ++i) {
            person.備考 = "顧客番号 " + std::to_string(i);
            out << EncodeNameRecord(person).value();
        }
    }
    ~ProgramCopy() { std::filesystem::remove_all(dir_); }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    DataPaths paths() const { return InOneDirectory(dir_); }

private:
    std::string dir_;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Triggers the main window's menu entry and runs the event loop until the table of the window it
// opens has painted once.
void OpenAndPaint(FrmInput& window, const char* entry, const char* opened) {
    window.findChild<QAction*>(entry)->trigger();
    auto* table = window.findChild<QWidget*>(opened)->findChild<QAbstractItemView*>();
    PaintCounter counter;
    table->viewport()->installEventFilter(&counter);
    while (counter.paints == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    table->viewport()->removeEventFilter(&counter);
}

void TimeFirstOpening(benchmark::State& state, int records, const char* entry, const char* opened) {
    const ProgramCopy program(records);
    const DataPaths paths = program.paths();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<FrmInput>(paths, QString(), DefaultMessageBoxes(),
                                                 DefaultFileDialogs());
        window->Load(CountRecords(paths.userDir).count);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        OpenAndPaint(*window, entry, opened);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ListWindowFirstPaint(benchmark::State& state) {
    TimeFirstOpening(state, static_cast<int>(state.range(0)), "mnuList", "frmList");
}
BENCHMARK(BM_ListWindowFirstPaint)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_CandidateWindowFirstPaint(benchmark::State& state) {
    TimeFirstOpening(state, 1, "mnuKouho", "frmKouho");
}
BENCHMARK(BM_CandidateWindowFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirobu

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    kirobu::InstallFontSubstitutions();
    kirobu::UseJapaneseUi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
