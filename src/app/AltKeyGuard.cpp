// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AltKeyGuard.h"

#include <QKeyEvent>

namespace kirobu {

bool IsAltText(const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::AltModifier) || key.text().isEmpty()) {
        return false;
    }
    // Alt+Down still opens a combo box's list; it carries no printable text.
    return key.text().front().isPrint();
}

void AltKeyGuard::Install(QObject* owner, std::initializer_list<QObject*> widgets) {
    auto* guard = new AltKeyGuard(owner);
    for (QObject* widget : widgets) {
        widget->installEventFilter(guard);
    }
}

bool AltKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsAltText(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kirobu
