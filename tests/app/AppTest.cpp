// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTest.h"

namespace kirobu::test {

// Gives each test function a fresh directory and cleared recorders before Prepare runs, so Prepare
// may already start the program. Afterwards TidyUp still finds the windows, and dir_ outlives them
// until the next init.
FrmInput* AppTest::Start() {
    window_ = StartProgram(*dir_, messages_, files_);
    return window_;
}

FrmInput* AppTest::OpenMain(const QString& helpProgram) {
    window_ = OpenMainWindow(dir_->path(), messages_, files_, helpProgram);
    return window_;
}

void AppTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    messages_.shown.clear();
    messages_.answer = MsgAnswer::Ok;
    files_.asked.clear();
    files_.answers.clear();
    Prepare();
}

void AppTest::cleanup() {
    TidyUp();
    DeleteAllWindows();
}

}  // namespace kirobu::test
