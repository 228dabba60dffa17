// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPaintEvent;

namespace kirobu {

// The splash shown during start-up: no border, no title bar, not in the taskbar.
class FrmStartup : public QWidget {
    Q_OBJECT
public:
    FrmStartup();

    // Whether the splash has been painted since it was shown; Qt paints a splash while showing
    // it when the window system has exposed it by then.
    bool Painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label2;
    bool painted_ = false;
};

// Moves a window to the middle of the screen by its outer size.
void CenterForm(QWidget& form);

}  // namespace kirobu
