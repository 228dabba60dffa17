// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileDialogs.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <cmath>
#include <iterator>

#include "app/SaveAsDialog.h"

namespace kirobu {
namespace {

// QFileSystemModel's columns "Name", "Size", "Type" and "Date Modified".
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// Passes the file system model through, with its sizes and dates written in the program's
// locale.
class ProgramLocaleFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of the size and date columns is replaced. Other roles, such as icon
    // and alignment, and the other columns come from the base class, so the list otherwise behaves
    // as Qt's own.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // A proxy without a QFileSystemModel behind it falls through to the base class.
        if (files && role == Qt::DisplayRole) {
            // The index belongs to the proxy. The file system model can answer only for its own
            // indexes, hence the mapping first.
            const QModelIndex file = mapToSource(index);
            if (index.column() == kSizeColumn && !files->isDir(file)) {
                return FileSizeText(files->size(file));
            }
            if (index.column() == kDateColumn) {
                return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Runs a dialog its caller has set up completely. On cancelling, both strings of the answer are
// empty, and the empty path is what tells the caller so.
FileAnswer Ask(QFileDialog& dialog, const FileQuestion& question) {
    UseProgramLocaleInFileList(dialog);
    if (!question.filter.isEmpty()) {
        dialog.selectNameFilter(question.filter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

}  // namespace

// Qt's own formatting writes "1.50 MiB", an English unit in a Japanese list, and 1,048,575 bytes
// as "1,024.00 KiB".
QString FileSizeText(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 バイト").arg(QLocale().toString(bytes));
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // The test rounds to the one decimal that is printed. 1,048,575 bytes are 1023.999 KB, which
    // would print as 1,024.0; times ten and rounded this is 10240, so the value moves on to "1.0
    // MB". TB is the last unit, and figures there may pass 1024.
    while (std::round(value * 10) >= 1024 * 10 && unit + 1 < std::size(kUnits)) {
        value /= 1024;
        ++unit;
    }
    return QLocale().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

void UseProgramLocaleInFileList(QFileDialog& dialog) {
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new ProgramLocaleFileList(&dialog));
    // Whole texts, instead of 「2026/1…10:05」, 「26…イト」 or 「CS…ント」: Qt sizes these
    // columns for English texts. The names take the width that is left.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        // A stretching last section would give the date column the spare width meant for the
        // names.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
        for (const int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

FileAnswer QtFileDialogs::AskSaveFile(QWidget* parent, const FileQuestion& question) {
    SaveAsDialog dialog(parent, question.caption, question.start, question.filters.join(";;"),
                        question.refused);
    dialog.setDefaultSuffix(question.defaultSuffix);
    return Ask(dialog, question);
}

FileAnswer QtFileDialogs::AskOpenFile(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, question.caption, question.start, question.filters.join(";;"));
    dialog.setObjectName("openDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, question);
}

FileDialogs& DefaultFileDialogs() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static QtFileDialogs dialogs;
    return dialogs;
}

}  // namespace kirobu
