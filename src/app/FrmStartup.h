// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace kirobu {

// The splash shown during start-up: no border, no title bar, not in the taskbar.
class FrmStartup : public QWidget {
    Q_OBJECT
public:
    FrmStartup();

private:
    QLabel* Label1;
    QLabel* Label2;
};

// Moves a window to the middle of the screen by its outer size.
void CenterForm(QWidget& form);

}  // namespace kirobu
