// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace kirobu {

// Reads a Qt program's command line before any window opens, with -h/--help and -v/--version
// added to the parser's own options. usage is the whole help text. --help prints usage and
// --version "<program> <version>" to standard output; a wrong command line prints why and usage
// to standard error. Qt's own options (-platform, -style, -display …) are left to QApplication.
// Returns the exit code then, nullopt when the program goes on.
std::optional<int> ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                   const QString& program, const QString& usage);

}  // namespace kirobu
