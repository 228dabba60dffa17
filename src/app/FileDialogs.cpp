// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileDialogs.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "app/SaveAsDialog.h"

namespace kirobu {
namespace {

constexpr int kDateColumn = 3;  // QFileSystemModel's "Date Modified"

// Passes the file system model through, with its dates written in the program's locale.
class ProgramLocaleDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == kDateColumn) {
            return QLocale().toString(files->lastModified(mapToSource(index)),
                                      QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

FileAnswer Ask(QFileDialog& dialog, const FileQuestion& question) {
    UseProgramLocaleForDates(dialog);
    if (!question.filter.isEmpty()) {
        dialog.selectNameFilter(question.filter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

}  // namespace

void UseProgramLocaleForDates(QFileDialog& dialog) {
    dialog.setProxyModel(new ProgramLocaleDates(&dialog));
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
    static QtFileDialogs dialogs;
    return dialogs;
}

}  // namespace kirobu
