// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "help/HelpWindow.h"
#include "uilocale/JapaneseUi.h"

// kirobu-help FILE: shows the help file FILE.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kirobu::UseJapaneseUi();
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/kirobu.png"));
    const QStringList arguments = QApplication::arguments();
    kirobu::HelpWindow window(arguments.size() > 1 ? arguments.at(1) : QString());
    window.show();
    return QApplication::exec();
}
