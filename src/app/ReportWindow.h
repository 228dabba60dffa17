// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/HelpLauncher.h"
#include "print/DiagramImage.h"
#include "print/ReportDocument.h"
#include "report/NameDiagram.h"

class QPlainTextEdit;
class QScrollArea;

namespace kirobu {

class FileDialogs;
class MessageBoxes;
class NameDiagramView;

// One divination's report as a new, unsaved plain-text document. The window is top-level and
// deletes itself when closed; it lives on after the main window has gone.
class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    // report: the report text with CRLF line ends; diagram: the name diagram shown above it.
    ReportWindow(const QString& title, const QString& report, MessageBoxes& messages,
                 FileDialogs& files, std::optional<NameDiagram> diagram = std::nullopt);

    QString Text() const;

    // The file name Save As proposes in the documents folder.
    void ProposeFileName(const QString& fileName);
    // A directory of the program's files that no save may go into, beside the program's own.
    void ProtectDirectory(const QString& directory);
    // What F1 and the help menu start.
    void SetHelp(const HelpLauncher& help) { help_ = help; }

    // Writes the document with CRLF line ends in UTF-8 or, when shiftJis, in CP932. Shows a
    // message and returns false when the path lies in a protected directory, the text cannot
    // be encoded or the file not written.
    bool SaveTo(const QString& path, bool shiftJis);

    // Saves the diagram as a picture. Shows a message and returns false when the path lies in a
    // protected directory or the file cannot be written.
    bool SaveDiagramImageTo(const QString& path, ImageFormat format);

    // What Print sends to the printer: the title, the diagram and the text as it now stands.
    ReportDocument PrintDocument() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildViewMenu();
    // Shows why, over parent and under caption, and returns true when path lies in a directory
    // of the program's files.
    bool RefuseProgramDirectory(QWidget* parent, const QString& path, const QString& caption);
    // Asks for a file and saves there; false when cancelled or not saved.
    bool SaveAs();
    // Saves again where the last save went, in its encoding; the first time as SaveAs.
    bool Save();
    void SaveDiagramImageAs();
    void Print();

    QPlainTextEdit* editor_;
    NameDiagramView* diagramView_ = nullptr;
    QScrollArea* diagramPane_ = nullptr;  // holds diagramView_
    MessageBoxes& messages_;
    FileDialogs& files_;
    QString fileName_;
    QStringList protectedDirectories_;
    QString savedPath_;
    bool savedShiftJis_ = false;
    HelpLauncher help_;
};

}  // namespace kirobu
