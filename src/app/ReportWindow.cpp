// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QScrollArea>
#include <QSplitter>
#include <algorithm>

#include "app/AltKeyGuard.h"
#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "app/FileDialogs.h"
#include "app/MessageBoxes.h"
#include "app/NameDiagramView.h"
#include "app/SaveLocation.h"
#include "app/Settings.h"
#include "platform/Cp932.h"
#include "platform/CrLf.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

// Shows a report in an editable plain-text window, with a name diagram above it when there is one,
// and saves, prints or exports what it holds. The editor's document is the one copy of the text:
// saving and printing read it afresh, and its modified flag decides whether closing asks a
// question. Save and Save As both end in SaveTo, the image command in SaveDiagramImageTo, and each
// of these turns down the program's directories before it writes. The last path and encoding that
// worked are remembered for the next save.
const QString kSaveCaption = QStringLiteral("名前を付けて保存");
// The chosen filter comes back as text, and SaveAs tells the encoding by comparing it with these
// constants, so the question must offer exactly the same strings.
const QString kUtf8Filter = QStringLiteral("テキスト UTF-8 (*.txt)");
const QString kShiftJisFilter = QStringLiteral("テキスト Shift-JIS (*.txt)");
const QString kImageCaption = QStringLiteral("図を画像として保存");
const QString kPngFilter = QStringLiteral("PNG 画像 (*.png)");
const QString kSvgFilter = QStringLiteral("SVG 画像 (*.svg)");

// The menu owns the returned action; callers do not delete it.
QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

ReportWindow::ReportWindow(const QString& title, const QString& report, MessageBoxes& messages,
                           FileDialogs& files, std::optional<NameDiagram> diagram)
    : editor_(new QPlainTextEdit(this)), messages_(messages), files_(files) {
    setObjectName("reportWindow");
    // An accepted close deletes the window, so it has to live on the heap, and a plain pointer to
    // it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setWindowIcon(AppIcon());
    editor_->setObjectName("reportText");
    editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor_->setFont(ReportTextFont());
    // The editor works with LF and SaveTo puts the CRs back: "a\r\nb" is edited as "a\nb" and
    // written as "a\r\nb" again.
    editor_->setPlainText(QString::fromStdString(ToLfLineEnds(report.toStdString())));
    // Modified means edited since the window opened or was last saved.
    editor_->document()->setModified(false);
    AltKeyGuard::Install(this, {editor_});
    if (diagram) {
        auto* splitter = new QSplitter(Qt::Vertical, this);
        splitter->setObjectName("reportSplitter");
        // Dragging the handle cannot squeeze a pane down to nothing; only the view menu hides the
        // diagram.
        splitter->setChildrenCollapsible(false);
        // The pane scrolls once the splitter leaves less room than the diagram's legible size.
        diagramPane_ = new QScrollArea(splitter);
        diagramPane_->setObjectName("reportDiagramPane");
        diagramPane_->setFrameShape(QFrame::NoFrame);
        diagramPane_->setWidgetResizable(true);
        // This moves the diagram out of the optional, but the optional still counts as holding a
        // value, so the test of diagram in resize() below stays true.
        diagramView_ = new NameDiagramView(std::move(*diagram), diagramPane_);
        diagramPane_->setWidget(diagramView_);
        // The order fixes the indices: the diagram pane is 0 and the text 1, which the stretch
        // factor below relies on. addWidget also makes the splitter the editor's parent.
        splitter->addWidget(diagramPane_);
        splitter->addWidget(editor_);
        // Only the text has a stretch factor, so a taller window gives the extra height to it.
        splitter->setStretchFactor(1, 1);
        // The diagram starts at its minimum height but no less than 300: a minimum of 360 gives
        // 360 and 460, one of 200 gives 300 and 460. The splitter scales the pair to the height it
        // really has.
        splitter->setSizes({std::max(300, diagramView_->minimumHeight()), 460});
        setCentralWidget(splitter);
    } else {
        setCentralWidget(editor_);
    }
    // Has to follow the branch above: the menus test diagramView_ to enable the diagram's actions,
    // and the view menu shows or hides diagramPane_.
    BuildMenus();
    resize(640, diagram ? 800 : 560);
}

QString ReportWindow::Text() const {
    return editor_->toPlainText();
}

void ReportWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    // Written out: without a desktop theme Qt's standard Save As key is empty.
    connect(AddAction(file, QStringLiteral("保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { Save(); });
    connect(AddAction(file, QStringLiteral("名前を付けて保存(&A)..."),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, [this] { SaveAs(); });
    QAction* saveImage = file->addAction(QStringLiteral("図を画像として保存(&I)..."));
    saveImage->setObjectName("actionSaveDiagramImage");
    // A diagram comes only through the constructor, so this is set once. SaveDiagramImageTo uses
    // diagramView_ without a test, and the disabled action keeps the menu from reaching it when
    // there is none.
    saveImage->setEnabled(diagramView_ != nullptr);
    connect(saveImage, &QAction::triggered, this, &ReportWindow::SaveDiagramImageAs);
    connect(AddAction(file, QStringLiteral("印刷(&P)..."), QKeySequence::Print),
            &QAction::triggered, this, &ReportWindow::Print);
    file->addSeparator();
    // close() goes through closeEvent, so unsaved edits are asked about here just as with the
    // title bar's button.
    connect(AddAction(file, QStringLiteral("閉じる(&C)"), QKeySequence::Close), &QAction::triggered,
            this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    QAction* undo = AddAction(edit, QStringLiteral("元に戻す(&U)"), QKeySequence::Undo);
    QAction* redo = AddAction(edit, QStringLiteral("やり直し(&R)"), QKeySequence::Redo);
    // The editor signals only changes of state, not the state at the start. A fresh document has
    // nothing to undo or redo, so both start disabled and the connections below keep them in step.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, editor_, &QPlainTextEdit::undo);
    connect(redo, &QAction::triggered, editor_, &QPlainTextEdit::redo);
    connect(editor_, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(editor_, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    QAction* cut = AddAction(edit, QStringLiteral("切り取り(&T)"), QKeySequence::Cut);
    QAction* copy = AddAction(edit, QStringLiteral("コピー(&C)"), QKeySequence::Copy);
    // Nothing is selected at first; copyAvailable then follows the selection for both actions.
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
    // Matches the WidgetWidth mode set in the constructor. Checking it before the connection is
    // made means the slot does not run for it.
    wrap->setChecked(true);
    connect(wrap, &QAction::toggled, editor_, [this](bool on) {
        editor_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    });
    BuildViewMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    QAction* helpEntry =
        AddAction(help, QStringLiteral("結果のウィンドウのヘルプ(&H)"), Qt::Key_F1);
    helpEntry->setObjectName("actionHelp");
    // help_ is read when the action fires, so a SetHelp called after the constructor still takes
    // effect.
    connect(helpEntry, &QAction::triggered, this,
            [this] { help_.Open(this, QStringLiteral("reportwindow")); });
}

// 図を表示 shows or hides the diagram; the choice is kept for the report windows to come.
void ReportWindow::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    QAction* show = view->addAction(QStringLiteral("図を表示(&D)"));
    show->setObjectName("actionShowDiagram");
    show->setCheckable(true);
    show->setEnabled(diagramView_ != nullptr);
    // Without a diagram the action stays in the menu, disabled and unchecked, and the stored
    // choice is neither read nor changed.
    if (!diagramView_) return;
    const bool shown = LoadShowDiagram();
    // Done before the connection below; otherwise restoring an unlike state would write the
    // setting straight back.
    show->setChecked(shown);
    diagramPane_->setVisible(shown);
    connect(show, &QAction::toggled, this, [this](bool on) {
        // The pane follows the click even when the setting cannot be saved; the message then
        // concerns only the windows to come.
        diagramPane_->setVisible(on);
        const Status saved = SaveShowDiagram(on);
        if (!saved.ok()) {
            messages_.Show(this, QString::fromStdString(saved.message()), MsgStyle::Exclamation,
                           QStringLiteral("図を表示"));
        }
    });
}

void ReportWindow::ProposeFileName(const QString& fileName) {
    fileName_ = fileName;
}

void ReportWindow::ProtectDirectory(const QString& directory) {
    protectedDirectories_.append(directory);
}

// The test compares the directory the file lands in, links resolved, with each listed one, not
// with their subfolders: with /opt/app listed, /opt/app/a.txt is refused and /opt/app/sub/a.txt is
// not. The message goes over parent, which may be a dialog still open.
bool ReportWindow::RefuseProgramDirectory(QWidget* parent, const QString& path,
                                          const QString& caption) {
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
                   MsgStyle::Exclamation, caption);
    return true;
}

bool ReportWindow::SaveTo(const QString& path, bool shiftJis) {
    // Needed even after a dialog has made the same check: Save comes here with the remembered path
    // and no dialog.
    if (RefuseProgramDirectory(this, path, kSaveCaption)) {
        return false;
    }
    const std::string text = ToCrLfLineEnds(Text().toStdString());
    QByteArray bytes;
    if (shiftJis) {
        // The whole text is encoded before the file is touched, so a character CP932 lacks leaves
        // an existing file as it was.
        const Cp932Encoding encoded = EncodeCp932(text);
        if (!encoded.status.ok()) {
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
    const Status saved = ReplaceWholeFile(path.toStdString(), bytes.toStdString(), "レポート");
    if (!saved.ok()) {
        messages_.Show(
            this,
            QStringLiteral("ファイル「%1」を保存できませんでした。\n%2")
                .arg(QFileInfo(path).absoluteFilePath(), QString::fromStdString(saved.message())),
            MsgStyle::Exclamation, kSaveCaption);
        return false;
    }
    // Saved, but perhaps not yet for certain: the warning says so.
    if (!saved.message().empty()) {
        messages_.Show(this, QString::fromStdString(saved.message()), MsgStyle::Exclamation,
                       kSaveCaption);
    }
    // Reached after a successful write, with or without a warning. A failed save returns earlier,
    // so the text still counts as modified and the earlier path and encoding stay.
    editor_->document()->setModified(false);
    savedPath_ = path;
    savedShiftJis_ = shiftJis;
    return true;
}

// The first Save As starts in the documents folder with the proposed name; a later one where
// the last save went.
bool ReportWindow::SaveAs() {
    FileQuestion question;
    question.caption = kSaveCaption;
    question.start =
        savedPath_.isEmpty() ? QDir(DocumentsFolder()).filePath(fileName_) : savedPath_;
    question.filters = {kUtf8Filter, kShiftJisFilter};
    // Offers the last saved encoding again; before the first save that is UTF-8.
    question.filter = savedShiftJis_ ? kShiftJisFilter : kUtf8Filter;
    question.defaultSuffix = QStringLiteral("txt");
    question.refused = [this](QWidget* asking, const QString& path) {
        return RefuseProgramDirectory(asking, path, kSaveCaption);
    };
    const FileAnswer answer = files_.AskSaveFile(this, question);
    // An empty path means the question was cancelled. closeEvent takes the false as a reason to
    // stay open.
    if (answer.path.isEmpty()) {
        return false;
    }
    return SaveTo(answer.path, answer.filter == kShiftJisFilter);
}

// An empty savedPath_ means no save has worked yet, so after a failed first attempt Save asks for
// a file again.
bool ReportWindow::Save() {
    return savedPath_.isEmpty() ? SaveAs() : SaveTo(savedPath_, savedShiftJis_);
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
    // SaveAs runs only for the Save answer; Discard and Cancel open no dialog. When close is false
    // the event is ignored, which also keeps WA_DeleteOnClose from deleting the window.
    const bool close = answer == MsgAnswer::Discard || (answer == MsgAnswer::Save && SaveAs());
    event->setAccepted(close);
}

// Needs a window with a diagram. The modified flag and savedPath_ stay untouched, as a saved
// picture does not count as a saved report.
bool ReportWindow::SaveDiagramImageTo(const QString& path, ImageFormat format) {
    if (RefuseProgramDirectory(this, path, kImageCaption)) return false;
    const Status saved = SaveDiagramImage(path, format, diagramView_->Diagram());
    // Tests the message rather than ok(): an ok status that carries a message is shown too, and
    // the result is still true.
    if (!saved.message().empty()) {
        messages_.Show(this, QString::fromStdString(saved.message()), MsgStyle::Exclamation,
                       kImageCaption);
    }
    return saved.ok();
}

// Starts in the documents folder with the report's proposed name as a picture's. A typed
// suffix decides the format; without one the chosen filter's is added.
void ReportWindow::SaveDiagramImageAs() {
    FileQuestion question;
    question.caption = kImageCaption;
    // completeBaseName drops only the last suffix: 山田太郎.txt gives 山田太郎.png, and a.b.txt gives
    // a.b.png.
    question.start =
        QDir(DocumentsFolder()).filePath(QFileInfo(fileName_).completeBaseName() + ".png");
    question.filters = {kPngFilter, kSvgFilter};
    question.refused = [this](QWidget* asking, const QString& path) {
        return RefuseProgramDirectory(asking, path, kImageCaption);
    };
    const FileAnswer answer = files_.AskSaveFile(this, question);
    if (answer.path.isEmpty()) return;
    QString path = answer.path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The filter's format is only the starting point: a.SVG under the PNG filter is written as
    // SVG. Any other suffix counts as part of the name, so a.jpg under the PNG filter becomes
    // a.jpg.png.
    ImageFormat format = answer.filter == kSvgFilter ? ImageFormat::Svg : ImageFormat::Png;
    if (suffix == QStringLiteral("svg")) {
        format = ImageFormat::Svg;
    } else if (suffix == QStringLiteral("png")) {
        format = ImageFormat::Png;
    } else {
        path += format == ImageFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    SaveDiagramImageTo(path, format);
}

ReportDocument ReportWindow::PrintDocument() const {
    ReportDocument document{windowTitle(), std::nullopt, Text()};
    // The diagram goes in whenever the window has one, even while its pane is hidden.
    if (diagramView_) document.diagram = diagramView_->Diagram();
    return document;
}

void ReportWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // Layout and document name are set before the dialog is made, so it starts from them and the
    // user's changes come last.
    UseReportPageLayout(printer);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // The document is gathered and painted only once the dialog is accepted. A result of 0 is
    // taken as failure; cancelling shows no message.
    if (dialog.exec() == QDialog::Accepted && PaintReportDocument(printer, PrintDocument()) == 0) {
        messages_.Show(this,
                       QStringLiteral("印刷できませんでした。プリンターの設定を確かめてください。"),
                       MsgStyle::Exclamation, QStringLiteral("印刷"));
    }
}

}  // namespace kirobu
