// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmStartup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "app/Appearance.h"
#include "app/SimulatedBoldLabel.h"

namespace kirobu {
namespace {

// Makes a caption in the bold italic splash font. The rectangle is given in twips, its position
// and its size each converted by Twips. The parent owns the label.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, std::uint32_t colour,
                  double pointSize) {
    auto* label = new SimulatedBoldLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()),
                       Twips(twips.height()));
    label->setFont(MakeScreenFont(kPMinchoFamily, pointSize, {.bold = true, .italic = true}));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(colour));
    label->setPalette(palette);
    return label;
}

}  // namespace

// The window deletes itself on close, so a pointer to it must not be used afterwards. The size is
// fixed before the labels are placed, because the fitting of Label2 below reads width().
FrmStartup::FrmStartup()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmStartup");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips(5475), Twips(1425));
    Label1 = MakeLabel(this, "Label1", {0, 120, 5415, 495}, 0x008080FF, 21.75);
    Label2 = MakeLabel(this, "Label2", {2160, 840, 3255, 495}, 0x000000C0, 18);
    Label1->setText(QStringLiteral("Kirobu for Windows95"));
    Label2->setText(QStringLiteral("by Zoravik　Ver3.00"));
    // The substitute font sets the second caption wider than its box; it grows to the left so
    // that it still ends where the box ends.
    const QRect box = Label2->geometry();
    const int needed = std::min(width(), Label2->sizeHint().width());
    if (needed > box.width()) {
        // QRect::right() is the last pixel inside the box, hence the + 1. For a box at x 144 and
        // 217 wide, right() is 360; a caption needing 260 starts at 101 and still ends at 360.
        Label2->setGeometry(box.right() + 1 - needed, box.y(), needed, box.height());
    }
}

void FrmStartup::paintEvent(QPaintEvent* event) {
    painted_ = true;
    QWidget::paintEvent(event);
}

// Uses the whole screen, panels included, and leaves the window where it is if there is no screen.
// The area's origin is added for screens that don't start at 0: on one at x 1920 and 1920 wide, a
// window 365 wide goes to 1920 + 777 = 2697.
void CenterForm(QWidget& form) {
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = form.frameGeometry().size();
    form.move(area.x() + (area.width() - outer.width()) / 2,
              area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace kirobu
