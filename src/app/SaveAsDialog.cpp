// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveAsDialog.h"

#include <QFileInfo>
#include <utility>

namespace kirobu {

// Puts a caller's check in front of QFileDialog's own accept: the constructor sets the dialog up
// for saving and keeps the check, and accept() runs it on the chosen path.
SaveAsDialog::SaveAsDialog(QWidget* parent, const QString& caption, const QString& start,
                           const QString& filters,
                           std::function<bool(QWidget* dialog, const QString& path)> refused)
    : QFileDialog(parent, caption, start, filters), refused_(std::move(refused)) {
    setObjectName("saveAsDialog");
    setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    setFileMode(QFileDialog::AnyFile);
}

void SaveAsDialog::accept() {
    const QStringList files = selectedFiles();
    // A folder chosen is opened by the dialog, not saved to.
    if (refused_ && !files.isEmpty() && !QFileInfo(files.constFirst()).isDir() &&
        refused_(this, files.constFirst())) {
        return;
    }
    QFileDialog::accept();
}

}  // namespace kirobu
