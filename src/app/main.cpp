// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/Startup.h"
#include "platform/AppPath.h"
#include "platform/DataPaths.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QSettings keeps the settings in ~/.config/kirobu/kirobu.conf; the desktop file name ties
    // the window to kirobu.desktop and its icon.
    QApplication::setOrganizationName(QStringLiteral("kirobu"));
    QApplication::setApplicationName(QStringLiteral("kirobu"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kirobu"));
    kirobu::AppContext context;
    context.paths = kirobu::ResolveDataPaths(kirobu::GetAppPath(), kirobu::ProcessDataEnvironment(),
                                             kirobu::SystemLayoutProbe());
    if (kirobu::Main(context) == nullptr) {
        return 1;
    }
    return QApplication::exec();
}
