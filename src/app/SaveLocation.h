// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kirobu {

// Where a report's Save As starts: the user's documents folder, or the home folder when there
// is none.
QString DocumentsFolder();

// The file name Save As proposes for a person's report: 山田 + 太郎 gives 山田太郎.txt. A "/",
// which no file name may hold, becomes "_".
QString ReportFileName(const QString& sei, const QString& mei);

// True when path, symbolic links followed, lies in one of the directories. The program's
// directories hold only its own files (Name.txt, Eman.txt, the reading files, the help file and
// the programs), so a report is never saved there.
bool IsInDirectory(const QString& path, const QStringList& directories);

}  // namespace kirobu
