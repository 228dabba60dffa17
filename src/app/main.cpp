// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCommandLineParser>
#include <clocale>
#include <thread>

#include "app/Startup.h"
#include "platform/AppPath.h"
#include "platform/DataPaths.h"
#include "uilocale/CommandLine.h"

namespace {

const QString kUsage = QStringLiteral(
    "使い方: kirobu [オプション]\n"
    "姓名判断のプログラム Kirobu のウィンドウを開きます。\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終了します。\n"
    "  -v, --version  バージョンを表示して終了します。\n");

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before the application object exists, so they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    if (const auto exitCode =
            kirobu::ReadCommandLine(parser, arguments, QStringLiteral("kirobu"), kUsage)) {
        return *exitCode;
    }
    // Fontconfig reads its configuration and font caches on first use, which the splash's first
    // text would otherwise wait for; it is read meanwhile, while Qt connects to the display. The
    // locale Qt sets from the environment as it starts is set first: fontconfig reads numbers by
    // the locale, and another thread's setlocale while it does is a data race.
    std::setlocale(LC_ALL, "");
    std::thread fontconfigInit([] { FcInit(); });
    QApplication app(argc, argv);
    fontconfigInit.join();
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
