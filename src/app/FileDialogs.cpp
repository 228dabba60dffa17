// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileDialogs.h"

#include "app/SaveAsDialog.h"

namespace kirobu {
namespace {

FileAnswer Ask(QFileDialog& dialog, const FileQuestion& question) {
    if (!question.filter.isEmpty()) {
        dialog.selectNameFilter(question.filter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

}  // namespace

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
