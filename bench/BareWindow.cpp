// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window's start: a bare Qt window with the main window's title, font and size
// and one line of Japanese, nothing else. The font is asked for as the main window asks for it.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/Appearance.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kirobu::InstallFontSubstitutions();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kirobu for Windows95 － 名前の入力"));
    window.setFont(kirobu::MakeScreenFont(kirobu::kPGothicFamily, 9));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("姓名判断の結果を表示します。")));
    // The main window's 4965 x 3975 twips and its menu bar, at 15 twips to the pixel.
    window.setFixedSize(4965 / 15, 3975 / 15 + 20);
    window.show();
    return application.exec();
}
