#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace kirobu {

class MessageBoxes;

// One divination's report as a new, unsaved plain-text document. The window is top-level and
// deletes itself when closed; it lives on after the main window has gone.
class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    // report: the report text with CRLF line ends.
    ReportWindow(const QString& title, const QString& report, MessageBoxes& messages);

    QString Text() const;

    // The file name Save As proposes in the documents folder.
    void ProposeFileName(const QString& fileName);
    // A directory of the program's files that no save may go into, beside the program's own.
    void ProtectDirectory(const QString& directory);

    // Writes the document with CRLF line ends in UTF-8 or, when shiftJis, in CP932. Shows a
    // message and returns false when the path lies in a protected directory, the text cannot
    // be encoded or the file not written.
    bool SaveTo(const QString& path, bool shiftJis);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    // Shows why, over parent, and returns true when path lies in a directory of the program's
    // files.
    bool RefuseProgramDirectory(QWidget* parent, const QString& path);
    // Asks for a file and saves there; false when cancelled or not saved.
    bool SaveAs();
    void Print();

    QPlainTextEdit* editor_;
    MessageBoxes& messages_;
    QString fileName_;
    QStringList protectedDirectories_;
    QString savedPath_;
    bool savedShiftJis_ = false;
};

}  // namespace kirobu
