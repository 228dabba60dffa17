// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Balloon.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>

namespace kirobu {
namespace {

// Shows a timed note under a field. ShowAt finds or makes the field's balloon, places it and
// starts its timer; after that the timer, or the events the balloon sees as the field's event
// filter, hide it. The balloon is hidden and used again rather than deleted, and as the field's
// child it is destroyed with the field.
constexpr int kShownMilliseconds = 4000;
const QString kBalloonName = QStringLiteral("balloon");

}  // namespace

Balloon::Balloon(QWidget* field)
    : QLabel(field, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      timer_(new QTimer(this)) {
    setObjectName(kBalloonName);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    timer_->setSingleShot(true);
    timer_->setInterval(kShownMilliseconds);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    field->installEventFilter(this);
}

void Balloon::ShowAt(QWidget* field, const QString& text) {
    // Looks among direct children only, so the balloon of a widget nested inside the field is not
    // taken for this one.
    auto* balloon = field->findChild<Balloon*>(kBalloonName, Qt::FindDirectChildrenOnly);
    if (!balloon) {
        balloon = new Balloon(field);
    }
    balloon->setText(text);
    balloon->adjustSize();
    balloon->move(field->mapToGlobal(QPoint(0, field->height() + 2)));
    balloon->show();
    balloon->raise();
    // Starting a running timer restarts it, so a repeated note gets its full 4 seconds again.
    balloon->timer_->start();
}

void Balloon::HideWithin(QWidget* window) {
    for (Balloon* balloon : window->findChildren<Balloon*>(kBalloonName)) balloon->hide();
}

// Watches the field; the field's own handling of the event goes on.
bool Balloon::eventFilter(QObject* watched, QEvent* event) {
    if (!isVisible()) return QLabel::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusOut:
            // A context menu of the field (paste) keeps the entry going.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) hide();
            break;
        case QEvent::ShortcutOverride:  // Esc reaches a shortcut (cancel an entry) through here
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) hide();
            break;
        // The balloon is a window of its own, so hiding the field does not hide it.
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace kirobu
