#include "app/ReportWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "app/AltKeyGuard.h"
#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "app/MessageBoxes.h"
#include "app/SaveAsDialog.h"
#include "app/SaveLocation.h"
#include "platform/Cp932.h"
#include "print/FileErrorText.h"
#include "platform/CrLf.h"

namespace kirobu {
namespace {

const QString kSaveCaption = QStringLiteral("名前を付けて保存");
const QString kUtf8Filter = QStringLiteral("テキスト UTF-8 (*.txt)");
const QString kShiftJisFilter = QStringLiteral("テキスト Shift-JIS (*.txt)");

QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

ReportWindow::ReportWindow(const QString& title, const QString& report, MessageBoxes& messages)
    : editor_(new QPlainTextEdit(this)), messages_(messages) {
    setObjectName("reportWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setWindowIcon(AppIcon());
    editor_->setObjectName("reportText");
    editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor_->setFont(ReportTextFont());
    editor_->setPlainText(QString::fromStdString(ToLfLineEnds(report.toStdString())));
    // Modified means edited since the window opened or was last saved.
    editor_->document()->setModified(false);
    AltKeyGuard::Install(this, {editor_});
    setCentralWidget(editor_);
    BuildMenus();
    resize(640, 560);
}

QString ReportWindow::Text() const {
    return editor_->toPlainText();
}

void ReportWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    connect(AddAction(file, QStringLiteral("名前を付けて保存(&A)..."), QKeySequence::SaveAs),
            &QAction::triggered, this, [this] { SaveAs(); });
    connect(AddAction(file, QStringLiteral("印刷(&P)..."), QKeySequence::Print),
            &QAction::triggered, this, &ReportWindow::Print);
    file->addSeparator();
    connect(AddAction(file, QStringLiteral("閉じる(&C)"), QKeySequence::Close), &QAction::triggered,
            this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    QAction* undo = AddAction(edit, QStringLiteral("元に戻す(&U)"), QKeySequence::Undo);
    QAction* redo = AddAction(edit, QStringLiteral("やり直し(&R)"), QKeySequence::Redo);
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, editor_, &QPlainTextEdit::undo);
    connect(redo, &QAction::triggered, editor_, &QPlainTextEdit::redo);
    connect(editor_, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(editor_, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    QAction* cut = AddAction(edit, QStringLiteral("切り取り(&T)"), QKeySequence::Cut);
    QAction* copy = AddAction(edit, QStringLiteral("コピー(&C)"), QKeySequence::Copy);
    cut->setEnabled(false);
    copy->setEnabled(false);
    connect(cut, &QAction::triggered, editor_, &QPlainTextEdit::cut);
    connect(copy, &QAction::triggered, editor_, &QPlainTextEdit::copy);
    connect(editor_, &QPlainTextEdit::copyAvailable, cut, &QAction::setEnabled);
    connect(editor_, &QPlainTextEdit::copyAvailable, copy, &QAction::setEnabled);
    connect(AddAction(edit, QStringLiteral("貼り付け(&P)"), QKeySequence::Paste),
            &QAction::triggered, editor_, &QPlainTextEdit::paste);
    edit->addSeparator();
    connect(AddAction(edit, QStringLiteral("すべて選択(&A)"), QKeySequence::SelectAll),
            &QAction::triggered, editor_, &QPlainTextEdit::selectAll);

    QMenu* format = menuBar()->addMenu(QStringLiteral("書式(&O)"));
    QAction* wrap = format->addAction(QStringLiteral("右端で折り返す(&W)"));
    wrap->setCheckable(true);
    wrap->setChecked(true);
    connect(wrap, &QAction::toggled, editor_, [this](bool on) {
        editor_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    });
}

void ReportWindow::ProposeFileName(const QString& fileName) {
    fileName_ = fileName;
}

void ReportWindow::ProtectDirectory(const QString& directory) {
    protectedDirectories_.append(directory);
}

bool ReportWindow::RefuseProgramDirectory(QWidget* parent, const QString& path) {
    const QStringList refused =
        protectedDirectories_ + QStringList{QCoreApplication::applicationDirPath()};
    if (!IsInDirectory(path, refused)) {
        return false;
    }
    messages_.Show(parent,
                   QStringLiteral("「%1」には保存できません。\nこのフォルダーには"
                                  "姓名データベースや判定の文章など、プログラムが使うファイル"
                                  "があります。別のフォルダーを選んでください。")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                   MsgStyle::Exclamation, kSaveCaption);
    return true;
}

bool ReportWindow::SaveTo(const QString& path, bool shiftJis) {
    if (RefuseProgramDirectory(this, path)) {
        return false;
    }
    const std::string text = ToCrLfLineEnds(Text().toStdString());
    QByteArray bytes;
    if (shiftJis) {
        const Cp932Encoding encoded = EncodeCp932(text);
        if (!encoded.ok) {
            messages_.Show(this,
                           QStringLiteral("「%1」は Shift-JIS で表せない文字のため、Shift-JIS では"
                                          "保存できません。UTF-8 で保存してください。")
                               .arg(QString::fromStdString(encoded.badCharacter)),
                           MsgStyle::Exclamation, kSaveCaption);
            return false;
        }
        bytes = QByteArray::fromStdString(encoded.bytes);
    } else {
        bytes = QByteArray::fromStdString(text);
    }
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        messages_.Show(this,
                       QStringLiteral("ファイル「%1」を保存できませんでした。\n%2")
                           .arg(QFileInfo(path).absoluteFilePath(), FileErrorReason(file.error())),
                       MsgStyle::Exclamation, kSaveCaption);
        return false;
    }
    editor_->document()->setModified(false);
    savedPath_ = path;
    return true;
}

// The first Save As starts in the documents folder with the proposed name; a later one where
// the last save went.
bool ReportWindow::SaveAs() {
    const QString start =
        savedPath_.isEmpty() ? QDir(DocumentsFolder()).filePath(fileName_) : savedPath_;
    SaveAsDialog dialog(this, kSaveCaption, start, kUtf8Filter + ";;" + kShiftJisFilter,
                        [this](QWidget* asking, const QString& path) {
                            return RefuseProgramDirectory(asking, path);
                        });
    dialog.selectNameFilter(savedShiftJis_ ? kShiftJisFilter : kUtf8Filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const bool shiftJis = dialog.selectedNameFilter() == kShiftJisFilter;
    if (!SaveTo(dialog.selectedFiles().constFirst(), shiftJis)) {
        return false;
    }
    savedShiftJis_ = shiftJis;
    return true;
}

// A report edited since it opened or was last saved asks before it goes; Save runs Save As and
// the window stays open when that is cancelled or fails.
void ReportWindow::closeEvent(QCloseEvent* event) {
    if (!editor_->document()->isModified()) {
        event->accept();
        return;
    }
    const MsgAnswer answer = messages_.Show(this, QStringLiteral("変更を保存しますか？"),
                                            MsgStyle::SaveDiscardCancel, windowTitle());
    const bool close = answer == MsgAnswer::Discard || (answer == MsgAnswer::Save && SaveAs());
    event->setAccepted(close);
}

void ReportWindow::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    if (dialog.exec() == QDialog::Accepted) {
        editor_->print(&printer);
    }
}

}  // namespace kirobu
