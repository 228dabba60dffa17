// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kirobu {

class MessageBoxes;

// Starts the help viewer on the help file, at a section of it: the viewer is started detached
// with no shell, so a path with blanks arrives whole. A default-made launcher starts nothing.
class HelpLauncher {
public:
    HelpLauncher() = default;
    HelpLauncher(QString program, QString helpFile, MessageBoxes& messages);

    // section: the id of a heading in the help file; empty for its beginning. A viewer that
    // cannot be started is reported over parent.
    void Open(QWidget* parent, const QString& section = QString()) const;

private:
    QString program_;
    QString helpFile_;
    MessageBoxes* messages_ = nullptr;
};

// Gives window a window-wide F1 that opens the help at section.
void AddHelpKey(QWidget* window, const HelpLauncher& help, const QString& section);

}  // namespace kirobu
