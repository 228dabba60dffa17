// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Balloon.h"

#include <QTimer>
#include <QToolTip>

namespace kirobu {
namespace {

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
}

void Balloon::ShowAt(QWidget* field, const QString& text) {
    auto* balloon = field->findChild<Balloon*>(kBalloonName, Qt::FindDirectChildrenOnly);
    if (!balloon) {
        balloon = new Balloon(field);
    }
    balloon->setText(text);
    balloon->adjustSize();
    balloon->move(field->mapToGlobal(QPoint(0, field->height() + 2)));
    balloon->show();
    balloon->raise();
    balloon->timer_->start();
}

}  // namespace kirobu
