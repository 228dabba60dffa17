// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "platform/DataPaths.h"

namespace kirobu {

class FileDialogs;
class FrmInput;
class MessageBoxes;

struct AppContext {
    DataPaths paths;                   // the program's files and the user's Name.txt
    QString helpProgram;               // the help viewer; empty: kirobu-help in paths.helperDir
    MessageBoxes* messages = nullptr;  // null: real message boxes
    FileDialogs* files = nullptr;      // null: real file dialogs
};

// The start-up: busy pointer, splash, the record count of Name.txt, the main window shown in
// browse mode, splash gone, pointer restored. Returns the main window, which deletes itself when
// closed, or null when Name.txt can be neither opened nor created (nor the user's data directory
// that holds it); the reason has been shown.
FrmInput* Main(const AppContext& context);

}  // namespace kirobu
