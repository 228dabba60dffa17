// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "AppTestSupport.h"

namespace kirobu::test {

// The shared set-up of the window tests: a fresh program directory for each test function,
// message boxes and file dialogs that the test answers, and every window deleted afterwards.
// A test class adds its own preparation in Prepare() and its own tidying in TidyUp(), which runs
// before the windows are deleted.
class AppTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> dir_;  // the program directory
    RecordingMessages messages_;
    RecordingFileDialogs files_;
    QPointer<FrmInput> window_;

    // Starts the program in dir_ as main() does; the main window, or null when start-up ended.
    FrmInput* Start();
    // The main window alone over an empty database in dir_, shown; helpProgram is the help
    // viewer it starts.
    FrmInput* OpenMain(const QString& helpProgram = QString());

    virtual void Prepare() {}
    virtual void TidyUp() {}

private slots:
    void init();
    void cleanup();
};

}  // namespace kirobu::test
