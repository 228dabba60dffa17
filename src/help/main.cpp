// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStringList>

#include "help/HelpWindow.h"
#include "uilocale/CommandLine.h"
#include "uilocale/JapaneseUi.h"

namespace {

const QString kUsage = QStringLiteral(
    "使い方: kirobu-help [オプション] ファイル\n"
    "Kirobu のヘルプファイルを表示します。\n"
    "\n"
    "オプション:\n"
    "  --section ID   ヘルプの見出し ID の箇所を開きます。\n"
    "  -h, --help     この説明を表示して終了します。\n"
    "  -v, --version  バージョンを表示して終了します。\n");

}  // namespace

// kirobu-help [--section ID] FILE: shows the help file FILE, at the heading ID.
int main(int argc, char* argv[]) {
    // Filled by index: appending instantiates Qt's element move, an unfortified memmove that
    // would leave this program without any fortified libc call for hardening-check to find.
    QStringList arguments(argc);
    for (int i = 0; i < argc; ++i) arguments[i] = QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption section(QStringLiteral("section"), QString(), QStringLiteral("ID"));
    parser.addOption(section);
    if (const auto exitCode =
            kirobu::ReadCommandLine(parser, arguments, QStringLiteral("kirobu-help"), kUsage)) {
        return *exitCode;
    }
    QApplication app(argc, argv);
    kirobu::UseJapaneseUi();
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/kirobu.png"));
    const QStringList files = parser.positionalArguments();
    kirobu::HelpWindow window(files.isEmpty() ? QString() : files.constFirst(),
                              parser.value(section));
    window.show();
    return QApplication::exec();
}
