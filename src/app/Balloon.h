// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QTimer;

namespace kirobu {

// A tooltip-style note below a field that goes away by itself after a few seconds. Unlike a
// QToolTip it stays while the user goes on typing, so the key that caused it does not hide it;
// it goes with the entry it belongs to: when the focus leaves the field, on Esc, and when the
// field is hidden (its window closes).
class Balloon : public QLabel {
    Q_OBJECT
public:
    // Shows text below the field, in the field's own balloon, made on first use.
    static void ShowAt(QWidget* field, const QString& text);
    // Hides every balloon of the window's fields (the window's mode changed).
    static void HideWithin(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Balloon(QWidget* field);

    QTimer* timer_;
};

}  // namespace kirobu
