// SPDX-License-Identifier: GPL-3.0-or-later
#include "uilocale/CommandLine.h"

#include <cstdio>

#include "platform/Version.h"

namespace kirobu {
namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

// Qt's own command-line options, which QApplication takes out of the arguments later: those
// with a value (given as "-name value" or "-name=value") and the plain switches.
const QStringList kQtValueOptions = {
    "style",         "stylesheet", "qmljsdebugger",   "platform",    "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",       "display",    "geometry",        "dialogs",     "fontengine",
    "name",          "title"};
const QStringList kQtSwitches = {"widgetcount", "reverse", "nograb", "dograb", "sync"};

// The arguments without Qt's own options, so that the parser does not refuse them.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            kept += arguments.mid(i);
            break;
        }
        QString name = argument.startsWith(QStringLiteral("--")) ? argument.mid(2)
                       : argument.startsWith('-')                ? argument.mid(1)
                                                                 : QString();
        const qsizetype equals = name.indexOf('=');
        if (equals >= 0) name.truncate(equals);
        if (i > 0 && kQtValueOptions.contains(name)) {
            if (equals < 0) ++i;  // the value follows as an argument of its own
            continue;
        }
        if (i > 0 && equals < 0 && kQtSwitches.contains(name)) continue;
        kept += argument;
    }
    return kept;
}

}  // namespace

std::optional<int> ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                   const QString& program, const QString& usage) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示して終了します。"));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(WithoutQtOptions(arguments))) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString why =
            unknown.isEmpty()
                ? QStringLiteral("オプションの指定が正しくありません。")
                : QStringLiteral("「%1」というオプションはありません。").arg(unknown.constFirst());
        Print(stderr, why + QStringLiteral("\n\n") + usage);
        return 2;
    }
    if (parser.isSet(help)) {
        Print(stdout, usage);
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, program + QStringLiteral(" ") + QString::fromLatin1(KirobuVersion()) +
                          QStringLiteral("\n"));
        return 0;
    }
    return std::nullopt;
}

}  // namespace kirobu
