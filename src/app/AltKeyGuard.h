// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <initializer_list>

class QKeyEvent;

namespace kirobu {

// Under X11 an Alt+key press that no shortcut takes reaches the focused widget with the key's
// text, and text boxes and combo boxes then type or search it. Installed as an event filter on
// such a widget, the guard drops those presses: an access key only moves the focus or runs a
// command, and one without a target does nothing.
class AltKeyGuard : public QObject {
    Q_OBJECT
public:
    explicit AltKeyGuard(QObject* parent) : QObject(parent) {}

    // Installs one guard, owned by owner, on each widget.
    static void Install(QObject* owner, std::initializer_list<QObject*> widgets);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// True for an Alt key press that carries printable text.
bool IsAltText(const QKeyEvent& key);

}  // namespace kirobu
