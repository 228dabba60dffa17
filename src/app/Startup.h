#pragma once

#include <QString>
#include <string>

namespace kirobu {

class FrmInput;
class MessageBoxes;

struct AppContext {
    std::string appPath;               // the program's directory, ending in "/"
    QString helpProgram;               // the help viewer; empty: kirobu-help in appPath
    MessageBoxes* messages = nullptr;  // null: real message boxes
};

// The start-up: busy pointer, splash, the record count of Name.txt, the main window shown in
// browse mode, splash gone, pointer restored. Returns the main window, which deletes itself when
// closed, or null when Name.txt can be neither opened nor created; the reason has been shown.
FrmInput* Main(const AppContext& context);

}  // namespace kirobu
