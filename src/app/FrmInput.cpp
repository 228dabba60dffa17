// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "app/AltKeyGuard.h"
#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "app/Balloon.h"
#include "app/CandidateWindow.h"
#include "app/Cp932Limit.h"
#include "app/FrmVer.h"
#include "app/MessageBoxes.h"
#include "app/ReportWindow.h"
#include "app/SaveLocation.h"
#include "app/Settings.h"
#include "app/ToQString.h"
#include "person/ListItems.h"
#include "person/PersonLimits.h"
#include "report/BuildReport.h"
#include "report/NameDiagram.h"

namespace kirobu {
namespace {

// Builds the main window's controls and menus in code, at positions given in twips, and turns what
// the user does there into commands. Buttons and command menu entries meet in RunCommand, which
// moves through the records with browser_, starts or stores an entry, runs the divination or
// exits. The window is in browse mode or new-entry mode; browser_ holds the mode, and ShowMode
// makes the controls match it. A divination gathers the controls into InputFields, builds a report
// from them, and shows it in a window of its own or reports the input error. Load must follow
// construction, because it fills the lists and shows the first record.
struct Place {
    int left, top, width, height;  // twips
};

void PlaceAt(QWidget* widget, Place place) {
    widget->setGeometry(Twips(place.left), Twips(place.top), Twips(place.width),
                        Twips(place.height));
}

// The parent owns the widget, so callers never delete the result. The position counts from the
// parent's top left corner.
template <typename Widget>
Widget* Make(QWidget* parent, const char* name, Place place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    PlaceAt(widget, place);
    return widget;
}

// The buddy receives the focus when the caption's Alt letter is pressed, so the field has to exist
// before its label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, Place place,
                  QWidget* buddy) {
    auto* label = Make<QLabel>(parent, name, place);
    label->setText(caption);
    label->setBuddy(buddy);
    // The substitute fonts run a few pixels wider than the originals; the caption may reach
    // into the free space before its field rather than be cut off.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

// The balloon of a field whose typed text was cut to its byte limit:
// 「姓は全角３文字（６バイト）までです」.
QString TooLongText(const char* field, std::size_t bytes) {
    return QString::fromUtf8(std::string(field) + "は" + LimitText(bytes) + "までです");
}

// byteLimit 0: no limit. tooLong: the balloon shown when typed text is cut to the limit.
QLineEdit* MakeTextBox(QWidget* parent, const char* name, Place place, std::size_t byteLimit,
                       const QString& tooLong = {}) {
    auto* edit = Make<QLineEdit>(parent, name, place);
    if (byteLimit > 0) {
        // The limit makes the edit its parent and installs itself as validator, so no pointer has
        // to be kept.
        new Cp932Limit(edit, byteLimit, tooLong);
    }
    return edit;
}

struct ButtonSpec {
    const char* caption;
    Place place;
};

// Indexed by ButtonIndex, so the rows must keep the order of Command: row 4 is 追加, row 7 is 占う. A
// command added to the enum needs its row at the same place, or the following buttons get wrong
// captions and positions.
constexpr std::array<ButtonSpec, 9> kButtonSpecs{{
    {"最初(&F)", {3600, 120, 1215, 375}},
    {"前へ(&P)", {3600, 600, 1215, 375}},
    {"次へ(&N)", {3600, 1080, 1215, 375}},
    {"最後(&L)", {3600, 1560, 1215, 375}},
    {"追加(&A)", {3600, 2040, 1215, 375}},
    {"削除(&D)", {3600, 2520, 1215, 375}},
    {"新規データの入力(&S)", {960, 3480, 2295, 375}},
    {"占う(&U)", {3600, 3000, 1215, 375}},
    {"終了(&X)", {3600, 3480, 1215, 375}},
}};

// Reads the settings once for both values, which lets the constructor set up autoFill_ in its
// initializer list.
StrokeAutoFill StrokeAutoFillFromSettings(const std::string& dataDir) {
    const StrokeSettings settings = LoadStrokeSettings();
    return StrokeAutoFill(dataDir, settings.fillBeyondTable, settings.school);
}

bool IsEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A report window, or a dialog it opened.
bool IsInReportWindow(const QWidget* widget) {
    // Starts with the widget itself and climbs through the parents across window borders. A
    // message box opened by a report window is therefore found as well.
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const ReportWindow*>(widget)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The user's directory serves browser_, while the help file and the stroke data come from the
// read-only one. The read-only path must end in a separator, because the help file's name is
// appended to it directly. The controls are built before the tab order, which links them.
FrmInput::FrmInput(const DataPaths& paths, QString helpProgram, MessageBoxes& messages,
                   FileDialogs& files)
    : dataDir_(paths.userDir),
      readOnlyDir_(paths.readOnlyDir),
      configDir_(paths.configDir),
      messages_(messages),
      help_(std::move(helpProgram),
            QString::fromStdString(paths.readOnlyDir) + QStringLiteral("Kirobu.hlp"), messages),
      files_(files),
      browser_(paths.userDir),
      autoFill_(StrokeAutoFillFromSettings(paths.readOnlyDir)) {
    setObjectName("frmInput");
    // Closing the window deletes it, so it must be created with new, and plain pointers to it are
    // dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint switches the default decorations off. Only those listed are asked for,
    // which leaves out minimizing and maximizing, as suits a window of fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Kirobu for Windows95 － 名前の入力"));
    setWindowIcon(AppIcon());
    setFont(MakeScreenFont(kPGothicFamily, 9));

    auto* client = new QWidget(this);
    client->setObjectName("client");
    BuildControls(client);
    setCentralWidget(client);
    BuildMenus();
    SetTabOrder();

    // The controls reach 4815 x 3855 twips, so the window's 4965 x 3975 twips are taken as its
    // client area below the menu bar; the frame and the title bar come on top.
    client->setFixedSize(Twips(4965), Twips(3975));
    // The menu bar's height depends on its entries, so this has to come after BuildMenus.
    setFixedSize(Twips(4965), Twips(3975) + menuBar()->sizeHint().height());
    move(Twips(1140), Twips(1755));
}

// Creates fields, labels and buttons, then connects them. Fields come before the labels that name
// them as buddies, and the event filters are installed last, when every field and button exists.
void FrmInput::BuildControls(QWidget* client) {
    // The names and the memo are held to the bytes Name.txt stores of them.
    txtSei = MakeTextBox(client, "txtSei", {960, 360, 1095, 270}, kNamePartBytes,
                         TooLongText("姓", kNamePartBytes));
    txtMei = MakeTextBox(client, "txtMei", {2160, 360, 1095, 270}, kNamePartBytes,
                         TooLongText("名", kNamePartBytes));
    // Two bytes hold two half-width digits, such as "12", or one full-width character. No text is
    // passed for a balloon, so typing past the limit is cut silently.
    txtS1 = MakeTextBox(client, "txtS1", {960, 840, 375, 270}, 2);
    txtS2 = MakeTextBox(client, "txtS2", {1320, 840, 375, 270}, 2);
    txtS3 = MakeTextBox(client, "txtS3", {1680, 840, 375, 270}, 2);
    txtM1 = MakeTextBox(client, "txtM1", {2160, 840, 375, 270}, 2);
    txtM2 = MakeTextBox(client, "txtM2", {2520, 840, 375, 270}, 2);
    txtM3 = MakeTextBox(client, "txtM3", {2880, 840, 375, 270}, 2);
    cboSex = Make<QComboBox>(client, "cboSex", {960, 1320, 1095, 300});
    cboAge = Make<QComboBox>(client, "cboAge", {960, 1800, 1095, 300});
    lblPosition = Make<QLabel>(client, "lblPosition", {2640, 1920, 735, 255});
    lblSchool = Make<QLabel>(client, "lblSchool", {2160, 1560, 1215, 255});
    txtMemo = Make<QPlainTextEdit>(client, "txtMemo", {960, 2280, 2295, 1095});
    // Without this, Tab would write a tab character into the memo and the keyboard user could not
    // leave it that way.
    txtMemo->setTabChangesFocus(true);
    new Cp932MemoLimit(txtMemo, kMemoBytes, TooLongText("備考", kMemoBytes));

    MakeLabel(client, "lblName", QStringLiteral("名前(&E)"), {240, 360, 615, 255}, txtSei);
    MakeLabel(client, "lblKaku", QStringLiteral("画数(&K)"), {240, 840, 615, 255}, txtS1);
    MakeLabel(client, "lblSex", QStringLiteral("性別(&O)"), {240, 1320, 615, 255}, cboSex);
    MakeLabel(client, "lblAge", QStringLiteral("年齢(&A)"), {240, 1800, 615, 255}, cboAge);
    MakeLabel(client, "lblMemo", QStringLiteral("備考(&M)"), {240, 2280, 615, 255}, txtMemo);

    const QFont buttonFont = MakeScreenFont(kPGothicFamily, 9.75);
    for (const Command command : kCommands) {
        const std::size_t i = ButtonIndex(command);
        const ButtonSpec& layout = kButtonSpecs[i];
        auto* button = Make<QPushButton>(client, "", layout.place);
        button->setObjectName(QStringLiteral("cmdInput%1").arg(i));
        button->setText(QString::fromUtf8(layout.caption));
        button->setFont(buttonFont);
        // The command is captured by value, since the loop variable is gone when the button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, command] { RunCommand(command); });
        cmdInput[i] = button;
    }
    // Hidden explicitly, so that showing the window does not show this button along with the
    // others.
    Button(Command::Add)->hide();
    // Enter presses 占う from any field; a QMainWindow has no default button of its own.
    Button(Command::Divine)->setDefault(true);

    // textChanged carries committed text only: an input method's preedit text is no change.
    connect(txtSei, &QLineEdit::textChanged, this, [this] {
        FillStrokeBoxes(txtSei, {txtS1, txtS2, txtS3});
    });
    connect(txtMei, &QLineEdit::textChanged, this, [this] {
        FillStrokeBoxes(txtMei, {txtM1, txtM2, txtM3});
    });
    // A count the user types is the user's own: the mark of a filled count goes.
    for (QLineEdit* box : {txtS1, txtS2, txtS3, txtM1, txtM2, txtM3}) {
        // textEdited reports the user's changes only. A count set with setText does not emit it,
        // so filling a box does not remove its own mark.
        connect(box, &QLineEdit::textEdited, this, [this, box] { ClearStrokeMark(box); });
    }

    for (QWidget* field : std::initializer_list<QWidget*>{
             txtSei, txtMei, txtS1, txtS2, txtS3, txtM1, txtM2, txtM3, cboSex, cboAge, txtMemo}) {
        // Key presses go to the focused widget first. The filter lets eventFilter decide about
        // Enter before the memo or a list box uses it.
        field->installEventFilter(this);
    }
    for (QPushButton* button : cmdInput) {
        button->installEventFilter(this);
    }
    AltKeyGuard::Install(
        this, {txtSei, txtMei, txtS1, txtS2, txtS3, txtM1, txtM2, txtM3, cboSex, cboAge, txtMemo});

    // Escape abandons a new entry; the shortcut is enabled in new-entry mode only, so elsewhere
    // the key stays with the focused widget.
    cancelNewEntry_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelNewEntry_->setObjectName("cancelNewEntry");
    cancelNewEntry_->setContext(Qt::WindowShortcut);
    cancelNewEntry_->setEnabled(false);
    connect(cancelNewEntry_, &QShortcut::activated, this, &FrmInput::CancelNewEntry);
}

void FrmInput::BuildMenus() {
    QMenu* command = menuBar()->addMenu(QStringLiteral("姓名データベースの操作コマンド(&C)"));
    command->setObjectName("mnuCommandMenu");
    mnuCommand = command->menuAction();
    mnuCommand->setObjectName("mnuCommand");

    // Entries and buttons share RunCommand, so a command does the same by either route. The action
    // is returned because ShowMode enables and disables it through the member.
    auto addCommand = [this, command](const char* name, const char* caption, Command which) {
        QAction* action = command->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, which] { RunCommand(which); });
        return action;
    };
    auto addSeparator = [command](const char* name) {
        command->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    mnuFirst = addCommand("mnuFirst", "最初のデータへ移動(&F)", Command::First);
    mnuPrevious = addCommand("mnuPrevious", "１つ前のデータに移動(&P)", Command::Previous);
    mnuNext = addCommand("mnuNext", "次のデータに移動(&N)", Command::Next);
    mnuLast = addCommand("mnuLast", "最後のデータに移動(&L)", Command::Last);
    addSeparator("mnuSep1");
    // This entry starts a new entry, while mnuInput below runs Add. ShowMode relies on that
    // pairing when it leaves mnuInput as the only enabled command in new-entry mode.
    mnuAddnew = addCommand("mnuAddnew", "新規データの追加入力(&A)", Command::NewEntry);
    mnuInput = addCommand("mnuInput", "入力したデータを追加(&I)", Command::Add);
    mnuDelete = addCommand("mnuDelete", "表示されているデータの削除(&D)", Command::Delete);
    addSeparator("mnuSepList");
    BuildListMenuEntries(command);
    addSeparator("mnuSep2");
    mnuUranau = addCommand("mnuUranau", "表示されている名前を占う(&U)", Command::Divine);
    addSeparator("mnuSep3");
    mnueXit = addCommand("mnueXit", "プログラムの終了(&X)", Command::Exit);

    BuildNamingMenu();
    BuildStrokeMenu();
    MakeMenuBarCompact(menuBar());

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName("mnuHelpMenu");
    mnuHelp = help->menuAction();
    mnuHelp->setObjectName("mnuHelp");
    mnuMokuji = help->addAction(QStringLiteral("ヘルプ（目次）(&C)"));
    mnuMokuji->setObjectName("mnuMokuji");
    mnuMokuji->setShortcut(Qt::Key_F1);
    // F1 works wherever the focus is in the window, in both modes.
    mnuMokuji->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuMokuji);
    connect(mnuMokuji, &QAction::triggered, this, &FrmInput::OpenHelp);
    mnuVer = help->addAction(QStringLiteral("バージョン情報(&A)"));
    mnuVer->setObjectName("mnuVer");
    connect(mnuVer, &QAction::triggered, this, &FrmInput::ShowVersion);
}

void FrmInput::SetTabOrder() {
    // Fields first, then the buttons in command order. Each widget is linked to the one before it,
    // so the eleven fields and nine buttons need nineteen links. Hidden or disabled widgets may
    // stay in the chain, as Qt passes over them.
    QList<QWidget*> chain{txtSei, txtMei, txtS1,  txtS2,  txtS3,  txtM1,
                          txtM2,  txtM3,  cboSex, cboAge, txtMemo};
    for (QPushButton* button : cmdInput) {
        chain.append(button);
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

// Call once, after construction: a second call would append the items of both lists again. The
// lists are filled before the first record is shown, so that its sex and age class have items to
// refer to.
void FrmInput::Load(std::int16_t recordCount) {
    for (const auto& [combo, items] :
         {std::pair{cboSex, kSexItems}, std::pair{cboAge, kAgeItems}}) {
        for (std::string_view item : items) {
            combo->addItem(ToQString(item));
        }
    }
    // Adding the first item to an empty combo box selects it. Index -1 takes that back, so nothing
    // counts as chosen until a record or the user chooses.
    cboSex->setCurrentIndex(-1);
    cboAge->setCurrentIndex(-1);
    Show(browser_.Start(recordCount));
    txtSei->setFocus();
}

void FrmInput::ShowPosition() {
    const std::int16_t position = browser_.Position();
    lblPosition->setText(QStringLiteral("%1/%2").arg(position).arg(browser_.Count()));
    // A long position ("12345/32767") grows to the left into the free space beside the age box
    // instead of being cut off; its right edge stays where it was laid out.
    const int right = Twips(2640 + 735);
    // The label keeps at least its laid-out width. At 15 twips to a pixel the right edge is at 225
    // and the width 49, so the left edge is at 176; a text needing 70 pixels moves it to 155.
    const int width = std::max(Twips(735), lblPosition->sizeHint().width());
    lblPosition->setGeometry(right - width, lblPosition->y(), width, lblPosition->height());
    FollowInList(position);
}

// The moves show whatever record browser_ returns; the other commands have methods of their own.
// The switch has no default, so a compiler can warn when a new Command is not handled here.
void FrmInput::RunCommand(Command command) {
    switch (command) {
        case Command::First:
            Show(browser_.Go(Move::First));
            break;
        case Command::Previous:
            Show(browser_.Go(Move::Previous));
            break;
        case Command::Next:
            Show(browser_.Go(Move::Next));
            break;
        case Command::Last:
            Show(browser_.Go(Move::Last));
            break;
        case Command::Add:
            AddEntry();
            break;
        case Command::Delete:
            DeleteEntry();
            break;
        case Command::NewEntry:
            StartNewEntry();
            break;
        case Command::Divine:
            RunDivination();
            break;
        case Command::Exit:
            ExitProgram();
            break;
    }
}

// Only 追加 and its menu entry belong to new-entry mode. A change of mode takes the marks of
// filled stroke boxes and the balloons of the entry away.
void FrmInput::ShowMode() {
    const bool newEntry = browser_.IsNewEntry();
    // The button still shows the mode of the last call, so this must run before the loop below
    // changes it. In browse mode 追加 is hidden; if browser_ now reports a new entry, both sides are
    // true and the mode has changed. A repeated call in the same mode finds them unequal and
    // leaves marks and balloons alone. isHidden also works before the window is shown, when
    // isVisible would be false for every button.
    if (Button(Command::Add)->isHidden() == newEntry) {
        ClearStrokeMarks();
        Balloon::HideWithin(this);
    }
    for (const Command command : kCommands) {
        // With a new entry only 追加 passes the comparison; without one, every button except 追加
        // does. 占う and 終了 therefore disappear during a new entry too.
        Button(command)->setVisible((command == Command::Add) == newEntry);
    }
    lblPosition->setVisible(!newEntry);
    for (QAction* entry : {mnuFirst, mnuPrevious, mnuNext, mnuLast, mnuAddnew, mnuInput, mnuDelete,
                           mnuUranau, mnueXit}) {
        // The same comparison as for the buttons, with mnuInput in the place of 追加.
        entry->setEnabled((entry == mnuInput) == newEntry);
    }
    for (QAction* entry : ListMenuEntries()) {
        entry->setEnabled(!newEntry);
    }
    // Enabled here alone, so Escape cannot act in browse mode.
    cancelNewEntry_->setEnabled(newEntry);
}

// Back to browse mode with the record shown before the new entry began; nothing is written.
void FrmInput::CancelNewEntry() {
    if (IsNewEntry()) {
        Show(browser_.CancelNewEntry());
    }
}

// Takes the controls as they stand, checking nothing: empty texts stay empty, and a list without a
// choice gives -1. BuildReport is what reports bad input.
InputFields FrmInput::Fields() const {
    InputFields fields;
    fields.sei = txtSei->text().toStdString();
    fields.mei = txtMei->text().toStdString();
    // The order fixes the meaning of strokes: 0 to 2 are the family name's boxes, 3 to 5 the given
    // name's.
    const std::array<const QLineEdit*, 6> boxes{txtS1, txtS2, txtS3, txtM1, txtM2, txtM3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        fields.strokes[i] = boxes[i]->text().toStdString();
    }
    fields.sexIndex = cboSex->currentIndex();
    fields.ageIndex = cboAge->currentIndex();
    return fields;
}

// DivineFields accepts fields that need not be this window's, so the step concerning this window's
// focus stays here, after the message has been shown.
void FrmInput::RunDivination() {
    DivineFields(Fields());
    FocusFieldInError();
}

// Reports under the counting school that autoFill_ uses. An input error ends in a message, with no
// window opened and the clipboard untouched.
void FrmInput::DivineFields(const InputFields& fields) {
    const ReportResult report = BuildReport(fields, readOnlyDir_, autoFill_.School());
    if (report.error != InputError::None) {
        ShowInputError(report.error);
        return;
    }
    DeliverReport(report);
}

// Each successful divination replaces the clipboard's text with the report and opens another
// window, leaving earlier reports open.
void FrmInput::DeliverReport(const ReportResult& report) {
    const QString text = QString::fromStdString(report.text);
    QGuiApplication::clipboard()->setText(text);
    const QString title = QString::fromStdString(ReportTitle(report.values));
    // This window is not passed as a parent, so the report does not depend on it and can outlive
    // it.
    auto* window = new ReportWindow(title, text, messages_, files_,
                                    MakeNameDiagram(report.values, report.table));
    window->ProposeFileName(ReportFileName(QString::fromStdString(report.values.Sei),
                                           QString::fromStdString(report.values.Mei)));
    window->ProtectDirectory(QString::fromStdString(dataDir_));
    window->ProtectDirectory(QString::fromStdString(readOnlyDir_));
    window->SetHelp(help_);
    window->show();
    // Showing a window does not ensure that it lies in front with the keyboard focus; these two
    // calls ask for both.
    window->raise();
    window->activateWindow();
}

// Ends the program at once: every window of the program closes, asking nothing, except the
// report windows, which are the user's documents and stay open until the user closes them.
void FrmInput::ExitProgram() {
    // The list is a copy, so windows closing during the loop do not disturb the iteration.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // Hidden top-level widgets are skipped, and so are dialogs belonging to a report window,
        // since closing one would interfere with a document that is to stay. This window is left
        // for last.
        if (window != this && window->isWindow() && !window->isHidden() &&
            !IsInReportWindow(window)) {
            window->close();
        }
    }
    close();
}

void FrmInput::OpenHelp() {
    help_.Open(this);
}

void FrmInput::ShowVersion() {
    // Created at the first request; while frmVer_ is set, later requests bring the same dialog
    // forward. As a child of this window it cannot outlive it.
    if (!frmVer_) {
        frmVer_ = new FrmVer(QString::fromStdString(dataDir_), this);
    }
    frmVer_->show();
    frmVer_->raise();
    frmVer_->activateWindow();
}

// Decides what Enter does; other keys and events pass on unchanged. The order of the tests
// matters: the memo's line break comes first, then Ctrl+Enter is left to the widget, then a
// focused button is clicked, and what remains goes to 占う. Returning true keeps the key from the
// widget.
bool FrmInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsEnterKey(key)) {
        return QMainWindow::eventFilter(watched, event);
    }
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    // Ctrl+Enter breaks the line in either mode, plain Enter only during a new entry. In browse
    // mode plain Enter in the memo falls through to 占う.
    if (watched == txtMemo && (control || IsNewEntry())) {
        // The insertion emits textChanged like typed text, so Cp932MemoLimit checks it and counts
        // the break as two bytes, CR LF.
        txtMemo->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    if (control) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The focused button wins over the default one: Enter on 次へ moves on instead of divining.
    // click does nothing on a disabled button.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        button->click();
        return true;
    }
    QPushButton* defaultButton = Button(Command::Divine);
    // 占う is hidden during a new entry, so Enter in a field other than the memo then does nothing.
    // The key is still consumed below.
    if (!defaultButton->isHidden() && defaultButton->isEnabled()) {
        defaultButton->click();
    }
    return true;
}

void FrmInput::closeEvent(QCloseEvent* event) {
    // The version dialog and the candidate window belong to this window; report windows live
    // on.
    if (frmVer_) {
        // close lets the dialog go through its own closing while this window still exists; this
        // window is deleted once its close is accepted.
        frmVer_->close();
    }
    if (frmKouho_) {
        frmKouho_->close();
    }
    // Accepted without a question, so an entry still being typed is dropped.
    event->accept();
}

}  // namespace kirobu
