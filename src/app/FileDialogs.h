// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace kirobu {

// What a file dialog is asked.
struct FileQuestion {
    QString caption;
    QString start;          // the folder, or a file in it, the dialog opens with
    QStringList filters;    // e.g. "CSV ファイル (*.csv)"
    QString filter;         // the filter chosen at first; empty: the first
    QString defaultSuffix;  // saving: added to a name typed without one
    // Saving: true for a path the caller turns down after telling the user why; the dialog then
    // stays open for another choice, before any question about replacing the file.
    std::function<bool(QWidget* dialog, const QString& path)> refused;
};

struct FileAnswer {
    QString path;    // empty: cancelled
    QString filter;  // the filter chosen
};

// Every file dialog of the program goes through this interface, so that tests can answer them.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual FileAnswer AskSaveFile(QWidget* parent, const FileQuestion& question) = 0;
    virtual FileAnswer AskOpenFile(QWidget* parent, const FileQuestion& question) = 0;
};

// Real QFileDialog dialogs.
class QtFileDialogs final : public FileDialogs {
public:
    FileAnswer AskSaveFile(QWidget* parent, const FileQuestion& question) override;
    FileAnswer AskOpenFile(QWidget* parent, const FileQuestion& question) override;
};

// Makes the size and date columns of a file dialog's own (non-native) file list follow the
// program's locale, QLocale(). Qt's file system model formats them in the environment's locale,
// which Qt reads once when the application object is made and which no later call changes.
void UseProgramLocaleInFileList(QFileDialog& dialog);

// A file's size as the file list shows it: 「9 バイト」 below 1 KB, then KB, MB, GB or TB of 1024
// with one decimal (「1.5 MB」), one unit up once the figure would reach 1024.
QString FileSizeText(qint64 bytes);

// The process-wide real implementation.
FileDialogs& DefaultFileDialogs();

}  // namespace kirobu
