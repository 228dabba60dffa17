// SPDX-License-Identifier: GPL-3.0-or-later
#include "uilocale/CommandLine.h"

#include <algorithm>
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

// How many arguments Qt's own option at position i takes (itself and its value), 0 for any other
// argument. The program's name and whatever follows "--" are never options.
qsizetype QtOptionLength(const QStringList& arguments, qsizetype i, qsizetype optionsEnd) {
    const QString& argument = arguments[i];
    if (i == 0 || i >= optionsEnd || !argument.startsWith('-')) return 0;
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    if (equals >= 0) name.truncate(equals);
    if (kQtValueOptions.contains(name))
        return std::min<qsizetype>(equals < 0 ? 2 : 1, arguments.size() - i);
    return equals < 0 && kQtSwitches.contains(name) ? 1 : 0;
}

// The arguments without Qt's own options, so that the parser does not refuse them. Counted first
// and filled by index: growing a list instantiates Qt's element move, an unfortified memmove
// that would leave kirobu-help without any fortified libc call for hardening-check to find.
QStringList WithoutQtOptions(const QStringList& arguments) {
    const qsizetype dashes = arguments.indexOf(QStringLiteral("--"));
    const qsizetype optionsEnd = dashes < 0 ? arguments.size() : dashes;
    qsizetype count = arguments.size();
    for (qsizetype i = 0; i < arguments.size();) {
        const qsizetype length = QtOptionLength(arguments, i, optionsEnd);
        count -= length;
        i += length > 0 ? length : 1;
    }
    QStringList kept(count);
    qsizetype next = 0;
    for (qsizetype i = 0; i < arguments.size();) {
        const qsizetype length = QtOptionLength(arguments, i, optionsEnd);
        if (length == 0) kept[next++] = arguments[i];
        i += length > 0 ? length : 1;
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
