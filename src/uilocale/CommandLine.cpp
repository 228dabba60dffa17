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

}  // namespace

std::optional<int> ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                   const QString& program, const QString& usage) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示して終了します。"));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments)) {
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
