#pragma once

#include <QMainWindow>
#include <QString>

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

    // Writes the document with CRLF line ends in UTF-8 or, when shiftJis, in CP932. Shows a
    // message and returns false when the text cannot be encoded or the file not written.
    bool SaveTo(const QString& path, bool shiftJis);

private:
    void BuildMenus();
    void SaveAs();
    void Print();

    QPlainTextEdit* editor_;
    MessageBoxes& messages_;
};

}  // namespace kirobu
