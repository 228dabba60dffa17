// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kirobu {
namespace {

// The directory the file lands in once symbolic links are followed, a link to a file not yet
// there included; empty when that directory does not exist.
QString RealDirectory(const QString& path) {
    constexpr int kMaxLinks = 40;
    QFileInfo target(path);
    for (int links = 0; links < kMaxLinks && target.isSymLink(); ++links) {
        target = QFileInfo(target.symLinkTarget());
    }
    return target.absoluteDir().canonicalPath();
}

}  // namespace

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

QString ReportFileName(const QString& sei, const QString& mei) {
    QString name = sei + mei;
    name.replace(u'/', u'_');
    name.remove(QChar(u'\0'));
    return name + QStringLiteral(".txt");
}

bool IsInDirectory(const QString& path, const QStringList& directories) {
    const QString directory = RealDirectory(path);
    if (directory.isEmpty()) {
        return false;
    }
    for (const QString& candidate : directories) {
        const QString real = QDir(candidate).canonicalPath();
        if (!real.isEmpty() && real == directory) {
            return true;
        }
    }
    return false;
}

}  // namespace kirobu
