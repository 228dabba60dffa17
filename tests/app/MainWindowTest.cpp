// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "AppTest.h"
#include "app/Cp932Limit.h"
#include "app/FrmInput.h"
#include "app/ReportWindow.h"
#include "app/Startup.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

// The elements of the two modes in the order the switches set them, with their browse-mode
// state; new-entry mode is the opposite of every one.
struct ModeElement {
    const char* name;
    // Decides both the type to look up and what is compared: a menu entry is enabled or disabled,
    // a button or label is shown or hidden.
    bool isAction;
    bool inBrowseMode;  // visible (buttons, label) or enabled (menu entries)
};

// The names have to match the object names letter for letter, mnueXit included, because the
// elements are found by them. cmdInput4 and mnuInput, the two ways to add an entry, are the ones
// that are off in browse mode. A new element that changes with the mode needs a row here to be
// checked.
constexpr ModeElement kModeTable[] = {
    {"cmdInput0", false, true},   {"cmdInput1", false, true},  {"cmdInput2", false, true},
    {"cmdInput3", false, true},   {"cmdInput4", false, false}, {"cmdInput5", false, true},
    {"cmdInput6", false, true},   {"cmdInput7", false, true},  {"cmdInput8", false, true},
    {"lblPosition", false, true}, {"mnuFirst", true, true},    {"mnuPrevious", true, true},
    {"mnuNext", true, true},      {"mnuLast", true, true},     {"mnuAddnew", true, true},
    {"mnuInput", true, false},    {"mnuDelete", true, true},   {"mnuUranau", true, true},
    {"mnueXit", true, true},
};

}  // namespace

// The tests put files into dir_, start the program with Start() or Main(), drive window_, and then
// read the screen, the file and the recorded messages_. A start that fails gives null. window_
// also turns null once the main window is destroyed, which the closing tests wait for.
class MainWindowTest : public test::AppTest {
    Q_OBJECT

private:
    // Looks below window_, so it can be used once the program has started and until the main
    // window closes.
    template <typename T>
    T* Find(const char* name) const {
        return test::Find<T>(window_, name);
    }

    // The text of the balloon shown below a field, empty when none is shown.
    static QString BalloonText(const QWidget* field) {
        // The balloon is a direct child of the field it belongs to, so the balloon of one field is
        // not taken for that of another.
        const auto* balloon = field->findChild<QLabel*>("balloon", Qt::FindDirectChildrenOnly);
        return balloon && balloon->isVisible() ? balloon->text() : QString();
    }

    // Checks the whole table against one mode, then the menu entries that stay enabled in both.
    void CheckMode(bool newEntry) {
        QCOMPARE(window_->IsNewEntry(), newEntry);
        for (const ModeElement& element : kModeTable) {
            // The comparison turns the browse-mode state round when newEntry is true. For
            // cmdInput4, false != true gives true, so the button is expected to show; for
            // cmdInput0, true != true gives false.
            const bool expected = element.inBrowseMode != newEntry;
            // isHidden() tells whether the element itself was hidden. isVisible() would also be
            // false while a parent is not on screen.
            const bool actual = element.isAction ? Find<QAction>(element.name)->isEnabled()
                                                 : !Find<QWidget>(element.name)->isHidden();
            QVERIFY2(actual == expected, element.name);
        }
        QVERIFY(Find<QAction>("mnuCommand")->isEnabled());
        QVERIFY(Find<QAction>("mnuHelp")->isEnabled());
        QVERIFY(Find<QAction>("mnuMokuji")->isEnabled());
        QVERIFY(Find<QAction>("mnuVer")->isEnabled());
    }

private slots:
    // Rows for the test of the same name without _data, which runs once per row. A record takes 80
    // bytes, so 240 make three, and 120 make one and a half, which counts as two. An empty file
    // shows position 1 of 0.
    void startupCountsNameTxt_data() {
        QTest::addColumn<int>("bytes");  // -1: no Name.txt
        QTest::addColumn<QString>("label");
        QTest::newRow("no Name.txt is created empty") << -1 << "1/0";
        QTest::newRow("three records") << 240 << "1/3";
        QTest::newRow("120 bytes count as two") << 120 << "1/2";
    }

    void startupCountsNameTxt() {
        QFETCH(int, bytes);
        QFETCH(QString, label);
        QFile file(dir_->filePath("Name.txt"));
        if (bytes >= 0) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(bytes, ' '));
            file.close();
        }
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QVERIFY(file.exists());
        // Startup may create the file but must not change its length: the half record in the
        // 120-byte case stays as it is, and -1 becomes an empty file of size 0.
        QCOMPARE(file.size(), std::max(bytes, 0));
        QCOMPARE(Find<QLabel>("lblPosition")->text(), label);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kirobu for Windows95 － 名前の入力"));
        QCOMPARE(window_->focusWidget(), Find<QWidget>("txtSei"));
        for (const char* combo : {"cboSex", "cboAge"}) {
            // Index -1 is a combo box with nothing chosen, so sex and age start without a default.
            QCOMPARE(Find<QComboBox>(combo)->currentIndex(), -1);
        }
        QCOMPARE(Find<QComboBox>("cboAge")->itemText(1), QStringLiteral("未成年"));
        QVERIFY(messages_.shown.isEmpty());
        // The start window is gone and the wait cursor is taken off again once the main window is
        // up.
        QVERIFY(test::OpenWindows("frmStartup").isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        CheckMode(false);
    }

    void startupEndsInOrderWhenNameTxtCannotBeOpened() {
        // A directory in the way cannot be opened as the record file, root or not.
        QVERIFY(QDir(dir_->path()).mkdir("Name.txt"));
        QVERIFY(!Start());
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(messages_.shown[0].text.contains(dir_->filePath("Name.txt")));
        // A failed start must leave no window behind and no wait cursor, since nothing later would
        // take them away.
        QVERIFY(test::OpenWindows("frmInput").isEmpty());
        QVERIFY(test::OpenWindows("frmStartup").isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The clean-up keeps an Eman.txt aside and Name.txt then cannot be opened (a link that leads
    // nowhere): the one message still says where the Eman.txt went.
    void startupThatEndsStillSaysWhereTheEmanTxtWent() {
        QVERIFY(QFile::link(dir_->filePath("nowhere/Name.txt"), dir_->filePath("Name.txt")));
        // One record's worth of blanks, left behind under the temporary name.
        QFile temp(dir_->filePath("Eman.txt"));
        QVERIFY(temp.open(QIODevice::WriteOnly));
        temp.write(QByteArray(80, ' '));
        temp.close();
        QVERIFY(!Start());
        // The file is no longer under its old name; the message has to give the new one, which
        // starts with Eman-. Both facts are in a single message, as the count of one shows.
        QVERIFY(!temp.exists());
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(
            messages_.shown[0].text.contains(QStringLiteral("リンク先のないシンボリックリンク")));
        QVERIFY2(messages_.shown[0].text.contains(dir_->filePath("Eman-")),
                 qPrintable(messages_.shown[0].text));
    }

    // An installed layout below dir_: bin/, share/kirobu/ with the reading files, and a home.
    AppContext InstalledContext() {
        const QDir root(dir_->path());
        root.mkpath("bin");
        root.mkpath("share/kirobu");
        root.mkpath("home");
        // The reading files go to the shared directory and not beside the program, as in an
        // installed system.
        test::CopyReadingFiles(root.filePath("share/kirobu"));
        AppContext context;
        context.paths =
            ResolveDataPaths(test::DirWithSlash(root.filePath("bin")),
                             {"", root.filePath("home").toStdString(), ""}, SystemLayoutProbe());
        // A path with nothing behind it, so no help viewer can be started from a test.
        context.helpProgram = root.filePath("no-viewer");
        // Messages go to the recorder instead of a dialog that would wait for an answer.
        context.messages = &messages_;
        return context;
    }

    void installedProgramKeepsNameTxtInTheUsersDirectory() {
        window_ = Main(InstalledContext());
        QVERIFY(window_);
        const QDir root(dir_->path());
        // The data directory follows from the home directory given in the context, not from where
        // the program lies, so bin/ must stay without a Name.txt.
        const QString userDir = root.filePath("home/.local/share/kirobu");
        QVERIFY(QFile::exists(userDir + "/Name.txt"));
        QVERIFY(!QFile::exists(root.filePath("bin/Name.txt")));
        // The user, group and other bits: the user's alone.
        QCOMPARE(QFile::permissions(root.filePath("home/.local")) & 0x0fff,
                 QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QVERIFY(messages_.shown.isEmpty());

        Find<QAction>("mnuVer")->trigger();
        const QList<QWidget*> dialogs = test::OpenWindows("frmVer");
        QCOMPARE(dialogs.size(), 1);
        // The version dialog shows the directory in use, with its closing slash.
        QCOMPARE(dialogs[0]->findChild<QLineEdit*>("txtDataPath")->text(), userDir + "/");
    }

    void startupStopsWhenTheUsersDirectoryCannotBeMade() {
        AppContext context = InstalledContext();
        // A plain file where the directory .local is needed makes its creation fail. It can be put
        // there after InstalledContext() because that makes home alone; the data directory is made
        // when the program starts.
        QFile blocker(QDir(dir_->path()).filePath("home/.local"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!Main(context));
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(messages_.shown[0].text.startsWith(
            QStringLiteral("Name.txt を保存するフォルダーを作成できませんでした。")));
        // The message has to name the path that stands in the way, so that the user can act on it.
        QVERIFY(messages_.shown[0].text.contains(blocker.fileName()));
        QVERIFY(test::OpenWindows("frmInput").isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Qt's own texts come in Japanese: the context menus of the text boxes and the memo; the
    // default locale is Japanese.
    void qtTextsAreJapanese() {
        QVERIFY(Start());
        // The caller owns a menu made by createStandardContextMenu(), so both are held in smart
        // pointers.
        const std::unique_ptr<QMenu> sei(Find<QLineEdit>("txtSei")->createStandardContextMenu());
        const std::unique_ptr<QMenu> memo(
            Find<QPlainTextEdit>("txtMemo")->createStandardContextMenu());
        for (const QMenu* menu : {sei.get(), memo.get()}) {
            QStringList entries;
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    // An entry's text may carry its shortcut after a tab. The part before the tab
                    // is the wording to compare.
                    entries << action->text().section(u'\t', 0, 0);
                }
            }
            QCOMPARE(entries, (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)",
                                           "コピー(&C)", "貼り付け(&P)", "削除", "すべてを選択"}));
        }
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QVERIFY(QLocale()
                    .toString(QDate(2026, 12, 20), QLocale::LongFormat)
                    .startsWith(QStringLiteral("2026年12月20日")));
    }

    // A long position grows to the left into the free space beside the age box; its right edge
    // stays, and a short one takes its laid-out place again.
    void longPositionIsShownWhole() {
        QVERIFY(Start());
        auto* label = Find<QLabel>("lblPosition");
        // Taken before the text changes, as the place the label has to return to.
        const QRect laidOut = label->geometry();
        const QRect client = Find<QWidget>("client")->rect();
        const QRect ageBox = Find<QWidget>("cboAge")->geometry();
        QFile file(dir_->filePath("Name.txt"));
        // Start() has already created the file, so it can be lengthened in place. At 80 bytes a
        // record this makes 32767 records; the next command reads the count anew from the file.
        QVERIFY(file.resize(qint64{32767} * 80));
        window_->RunCommand(Command::Last);
        QCOMPARE(label->text(), QStringLiteral("32767/32767"));
        const QRect grown = label->geometry();
        QVERIFY(grown.width() >= label->sizeHint().width());
        // With the right edge fixed, the extra width has to come from a smaller left edge, and the
        // label must still stay inside the window and clear of the age box.
        QCOMPARE(grown.right(), laidOut.right());
        QVERIFY(grown.left() < laidOut.left());
        QVERIFY(test::Inside(grown, client));
        QVERIFY(!test::Overlap(grown, ageBox));
        // Back to three records, so the label is short again and its geometry must equal the first
        // one exactly.
        QVERIFY(file.resize(3 * 80));
        window_->RunCommand(Command::First);
        QCOMPARE(label->text(), QStringLiteral("1/3"));
        QCOMPARE(label->geometry(), laidOut);
        QVERIFY(test::LeftOf(ageBox, laidOut));
    }

    void modeTableAfterEachSwitch() {
        QVERIFY(Start());
        window_->RunCommand(Command::NewEntry);
        CheckMode(true);
        // A second request for a new entry is not a toggle: the mode stays on.
        window_->RunCommand(Command::NewEntry);
        CheckMode(true);
        // Emitting the signal directly runs the cancel action without the window having to be
        // active, as a real key press would require.
        emit Find<QShortcut>("cancelNewEntry")->activated();
        CheckMode(false);
    }

    // Five blank records at position 3: each database command leaves its own trace. Blank
    // names make the add fail its validation; the delete is cancelled.
    void commandsDispatchByIndex_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("newEntry");
        QTest::addColumn<QString>("message");
        struct Row {
            const char* button;
            const char* menu;
            const char* label;
            bool newEntry;
            const char* message;
        };
        // Expected results from position 3 of 5: first gives 1, previous 2, next 4, last 5.
        // Adding, deleting and starting a new entry leave the position at 3.
        const Row rows[] = {
            {"cmdInput0", "mnuFirst", "1/5", false, ""},
            {"cmdInput1", "mnuPrevious", "2/5", false, ""},
            {"cmdInput2", "mnuNext", "4/5", false, ""},
            {"cmdInput3", "mnuLast", "5/5", false, ""},
            {"cmdInput4", "mnuInput", "3/5", false, "姓名の入力が正しくありません"},
            {"cmdInput5", "mnuDelete", "3/5", false, "削除してもいいですか？"},
            {"cmdInput6", "mnuAddnew", "3/5", true, ""},
        };
        for (const Row& row : rows) {
            // Each row is run twice, once from the button and once from the menu entry, with the
            // same expectations, so the two cannot drift apart.
            for (const char* source : {row.button, row.menu}) {
                QTest::newRow(source)
                    << QString::fromLatin1(source) << QString::fromLatin1(row.label) << row.newEntry
                    << QString::fromUtf8(row.message);
            }
        }
    }

    void commandsDispatchByIndex() {
        QFETCH(QString, source);
        QFETCH(QString, label);
        QFETCH(bool, newEntry);
        QFETCH(QString, message);
        QFile file(dir_->filePath("Name.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5 * 80, ' '));
        file.close();
        QVERIFY(Start());
        QVERIFY(window_->GoToRecord(3));
        // Answers the question before deleting, so that row ends with one message and all five
        // records still there.
        messages_.answer = MsgAnswer::Cancel;
        // The source is a menu entry or a button. A button's name finds no QAction, so the null
        // pointer leads to the other branch.
        if (auto* action = window_->findChild<QAction*>(source)) {
            action->setEnabled(true);  // each is disabled in one of the modes
            action->trigger();
        } else {
            // click() works on a hidden button as long as it is enabled, which cmdInput4 needs
            // because browse mode hides it.
            window_->findChild<QPushButton*>(source)->click();
        }
        QCOMPARE(Find<QLabel>("lblPosition")->text(), label);
        QCOMPARE(window_->IsNewEntry(), newEntry);
        QCOMPARE(messages_.shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(messages_.shown[0].text, message);
        }
        // None of the rows may change the file: the add is refused, the delete is cancelled and
        // the moves merely read.
        QCOMPARE(file.size(), 5 * 80);
    }

    void byteLimitsWhileTyping_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");  // set by the program, cursor at 0
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("six single-byte") << "txtSei"
                                         << ""
                                         << "abcdefgh"
                                         << "abcdef";
        // A kanji takes two bytes, so three fill the six-byte field and the fourth is not taken.
        QTest::newRow("three double-byte") << "txtSei"
                                           << ""
                                           << "山田太郎"
                                           << "山田太";
        // Two letters and two kanji make 2 + 4 = 6 bytes, so even a single-byte c no longer fits.
        QTest::newRow("mixed widths") << "txtSei"
                                      << ""
                                      << "ab山田c"
                                      << "ab山田";
        // The limit cuts what is typed, not what was there: 太 fits beside the four bytes of 山田, 郎
        // does not, and the text behind the cursor stays whole.
        QTest::newRow("typing before the text") << "txtSei"
                                                << "山田"
                                                << "太郎"
                                                << "太山田";
        QTest::newRow("stroke box two digits") << "txtS1"
                                               << ""
                                               << "123"
                                               << "12";
        // A full-width digit takes both bytes of the box, leaving no room for the 2.
        QTest::newRow("stroke box full-width digit") << "txtM3"
                                                     << ""
                                                     << "１2"
                                                     << "１";
        QTest::newRow("given name six bytes") << "txtMei"
                                              << "花"
                                              << "太郎子"
                                              << "太郎花";
        QTest::newRow("program text is not limited") << "txtSei"
                                                     << "山田太郎花"
                                                     << ""
                                                     << "山田太郎花";
        // The character \x7f stands for the Delete key. The text goes from ten bytes to eight,
        // still above the limit, but a deletion has to work all the same.
        QTest::newRow("deleting in a long program text") << "txtSei"
                                                         << "山田太郎花"
                                                         << "\x7f"
                                                         << "田太郎花";
    }

    void byteLimitsWhileTyping() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QVERIFY(Start());
        auto* edit = window_->findChild<QLineEdit*>(field);
        edit->setText(before);
        // setText() leaves the cursor at the end; the rows with existing text expect typing and
        // deleting at the start.
        edit->setCursorPosition(0);
        if (typed == QStringLiteral("\x7f")) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            test::TypeText(edit, typed);
        }
        QCOMPARE(edit->text(), expected);
    }

    // A cut says why in a balloon at the field; an edit within the limit shows none.
    void cutShowsABalloon_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("balloon");
        // Five kanji are ten bytes; the first three are kept and the balloon gives the limit.
        QTest::newRow("姓, a conversion cut") << "txtSei"
                                              << "山田足立区"
                                              << "山田足"
                                              << "姓は全角３文字（６バイト）までです";
        QTest::newRow("名, nothing fits") << "txtMei"
                                          << "一二三四"
                                          << "一二三"
                                          << "名は全角３文字（６バイト）までです";
        QTest::newRow("within the limit") << "txtSei"
                                          << "山田"
                                          << "山田"
                                          << "";
        // The stroke boxes cut as well, but without an explanation.
        QTest::newRow("stroke box has no balloon") << "txtS1"
                                                   << "123"
                                                   << "12"
                                                   << "";
    }

    void cutShowsABalloon() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, balloon);
        QVERIFY(Start());
        // The field needs real focus for this test, and that takes an active window.
        QVERIFY(QTest::qWaitForWindowActive(window_));
        auto* edit = Find<QLineEdit>(field.toLatin1().constData());
        edit->setFocus();
        test::TypeText(edit, typed);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(BalloonText(edit), balloon);
        // The balloon takes the place of a message box; a cut must not interrupt the typing.
        QVERIFY(messages_.shown.isEmpty());
    }

    // The balloon goes with the entry it belongs to.
    void balloonClosesWhenItsEntryEnds_data() {
        // newEntry is the mode in which the balloon appears, end is the step that has to close it.
        QTest::addColumn<bool>("newEntry");
        QTest::addColumn<QString>("end");
        QTest::newRow("focus leaves") << false << "Tab";
        QTest::newRow("Esc in browse mode") << false << "Esc";
        QTest::newRow("Esc ends the new entry") << true << "Esc";
        QTest::newRow("the mode changes") << false << "new entry";
        QTest::newRow("the window closes") << true << "close";
    }

    void balloonClosesWhenItsEntryEnds() {
        QFETCH(bool, newEntry);
        QFETCH(QString, end);
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        if (newEntry) window_->RunCommand(Command::NewEntry);
        auto* edit = Find<QLineEdit>("txtSei");
        edit->setFocus();
        // Five kanji in a six-byte field are certain to be cut and so bring up the balloon.
        test::TypeText(edit, QStringLiteral("山田足立区"));
        // Closing the window can delete the field and the balloon with it. The QPointer then turns
        // null, which the last check accepts as closed.
        const QPointer<QLabel> balloon =
            edit->findChild<QLabel*>("balloon", Qt::FindDirectChildrenOnly);
        QVERIFY(balloon && balloon->isVisible());
        if (end == "Tab") QTest::keyClick(edit, Qt::Key_Tab);
        if (end == "Esc") QTest::keyClick(edit, Qt::Key_Escape);
        if (end == "new entry") window_->RunCommand(Command::NewEntry);
        if (end == "close") window_->close();
        QVERIFY(!balloon || !balloon->isVisible());
    }

    // 新規データの入力 starts in 姓; a refused add or divination puts the focus in the field the
    // refusal names, not on the button that was pressed.
    void focusGoesWhereTheUserTypes() {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::mouseClick(Find<QPushButton>("cmdInput6"), Qt::LeftButton);  // 新規データの入力
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("txtSei"));
        // The new-entry cases come first, because the button pressed above has switched to that
        // mode; the browse cases leave it with Esc. In the second case M2 is empty while M3 holds
        // 3, so M2 is the field at fault. In the last one the x in S2 is not a number.
        const struct {
            bool newEntry;  // 追加, else 占う
            test::ScreenState screen;
            const char* field;
        } cases[] = {
            {true, {"", "花子", {"13", "4", "", "7", "3", ""}, "", 1, 0}, "txtSei"},
            {true, {"鈴木", "花子", {"13", "4", "", "7", "", "3"}, "", 1, 0}, "txtM2"},
            {true, {"鈴木", "花子", {"13", "4", "", "7", "3", ""}, "", -1, 0}, "cboSex"},
            {false, {"鈴木", "花子", {"13", "4", "", "7", "3", ""}, "", 1, -1}, "cboAge"},
            {false, {"鈴木", "花子", {"13", "x", "", "7", "3", ""}, "", 1, 0}, "txtS2"},
        };
        for (const auto& c : cases) {
            // Esc ends the new entry, so cmdInput7, which is hidden in that mode, can be pressed.
            if (!c.newEntry && window_->IsNewEntry()) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            test::EnterScreen(window_, c.screen);
            messages_.shown.clear();
            // A mouse click can move the focus to the button, so finding it in the named field
            // afterwards shows that the refusal put it there.
            QTest::mouseClick(Find<QPushButton>(c.newEntry ? "cmdInput4" : "cmdInput7"),
                              Qt::LeftButton);
            QCOMPARE(messages_.shown.size(), 1);
            QCOMPARE(window_->IsNewEntry(), c.newEntry);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.field));
        }
    }

    // The memo holds 52 bytes as Name.txt stores it, a line break as CR LF; an input method's
    // commit is cut at its end, and one undo takes back the whole commit.
    void memoIsHeldToItsStoredBytes() {
        QVERIFY(Start());
        auto* memo = Find<QPlainTextEdit>("txtMemo");
        memo->setPlainText(QString(24, QChar(u'備')));  // 48 bytes set by the program
        // setPlainText() leaves the cursor at the start, while the typing below belongs behind the
        // 24 characters.
        memo->moveCursor(QTextCursor::End);
        test::TypeText(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        // 48 bytes, one for the a and two for the line break make 51. toPlainText() gives the
        // break as a single \n, so StoredByteLength has to count it as CR LF.
        QCOMPARE(StoredByteLength(memo->toPlainText()), std::size_t{51});
        // One byte is left and the first kanji of the commit needs two, so nothing of it remains
        // and the text is as before.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("足立区"));
        QApplication::sendEvent(memo, &commit);
        QCOMPARE(memo->toPlainText(), QString(24, QChar(u'備')) + QStringLiteral("a\n"));
        QCOMPARE(BalloonText(memo), QStringLiteral("備考は全角２６文字（５２バイト）までです"));
        // The single-byte b fills the last free byte: 52 is allowed, 53 would not be.
        test::TypeText(memo, QStringLiteral("b"));
        QCOMPARE(memo->toPlainText(), QString(24, QChar(u'備')) + QStringLiteral("a\nb"));
        // Typing on leaves the balloon up for its few seconds.
        QCOMPARE(BalloonText(memo), QStringLiteral("備考は全角２６文字（５２バイト）までです"));
        // The two undos go back over the b and over the commit of which nothing remained. They
        // must not reach the a and the line break typed before.
        memo->undo();
        memo->undo();
        QCOMPARE(memo->toPlainText(), QString(24, QChar(u'備')) + QStringLiteral("a\n"));
        // 30 kanji are 60 bytes. Text set by the program, such as a record being shown, is not
        // cut.
        memo->setPlainText(QString(30, QChar(u'備')));
        QCOMPARE(memo->toPlainText(), QString(30, QChar(u'備')));
    }

    void pasteIsCutToTheLimit() {
        QVERIFY(Start());
        auto* edit = Find<QLineEdit>("txtSei");
        QGuiApplication::clipboard()->setText(QStringLiteral("一二三四"));
        // Eight bytes arrive in one step, so the limit has to work on a whole insertion and not
        // just on single keys.
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("一二三"));
    }

    // 終了 ends the program in both modes, asking nothing: the version dialog closes with the
    // main window; report windows stay open.
    void exitKeepsOnlyReportWindowsInBothModes_data() {
        QTest::addColumn<bool>("newEntry");
        QTest::newRow("browse mode") << false;
        QTest::newRow("new-entry mode") << true;
    }

    void exitKeepsOnlyReportWindowsInBothModes() {
        QFETCH(bool, newEntry);
        QVERIFY(Start());
        Find<QAction>("mnuVer")->trigger();
        // A QPointer, so that a report window deleted along with the main window shows as null
        // rather than as a dangling pointer.
        QPointer<QWidget> report =
            new ReportWindow(QStringLiteral("t"), QStringLiteral("r"), messages_, files_);
        report->show();
        if (newEntry) {
            window_->RunCommand(Command::NewEntry);
        }
        // Leaves a changed field behind: in neither mode may the exit ask about it.
        Find<QLineEdit>("txtSei")->setText(QStringLiteral("山田"));
        // Sent as a command because the exit menu entry is disabled in new-entry mode.
        window_->RunCommand(Command::Exit);
        // The window is not necessarily destroyed when the command returns, so the check waits for
        // window_ to turn null.
        QTRY_VERIFY(!window_);
        QTRY_VERIFY(test::OpenWindows("frmVer").isEmpty());
        QVERIFY(report && report->isVisible());
        QVERIFY(messages_.shown.isEmpty());
    }

    void closeBoxKeepsReportWindows() {
        QVERIFY(Start());
        window_->RunCommand(Command::NewEntry);
        Find<QAction>("mnuVer")->trigger();
        auto* report =
            new ReportWindow(QStringLiteral("t"), QStringLiteral("r"), messages_, files_);
        report->show();
        // close() gives true when the window accepts, so unsaved input in new-entry mode must not
        // hold it back.
        QVERIFY(window_->close());
        QTRY_VERIFY(!window_);
        QVERIFY(test::OpenWindows("frmVer").isEmpty());
        QCOMPARE(test::OpenWindows("reportWindow").size(), 1);
        QVERIFY(messages_.shown.isEmpty());
    }

    void labelAccessKeysMoveTheFocus_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+E") << 'E' << "txtSei";
        QTest::newRow("Alt+K") << 'K' << "txtS1";
        QTest::newRow("Alt+O") << 'O' << "cboSex";
        QTest::newRow("Alt+A") << 'A' << "cboAge";
        QTest::newRow("Alt+M") << 'M' << "txtMemo";
    }

    void labelAccessKeysMoveTheFocus() {
        QFETCH(char, key);
        QFETCH(QString, field);
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        // Starts from a button that is none of the expected fields, so a key without effect fails
        // the comparison.
        Find<QWidget>("cmdInput8")->setFocus();
        QTest::keyClick(window_, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
    }

    // Every menu title and visible command button has an Alt letter of its own: Alt+N presses
    // 次へ in browse mode, and the 名付け menu opens with Alt+Z in both modes.
    void altLettersOfButtonsAndMenusReachOnePlace() {
        QFile file(dir_->filePath("Name.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three blank records, so that there is a next one to move to from record 1.
        file.write(QByteArray(3 * 80, ' '));
        file.close();
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(Find<QWidget>("txtSei"), 'N', Qt::AltModifier);
        // A button's access key clicks it after a short press animation.
        QTRY_COMPARE(Find<QLabel>("lblPosition")->text(), QStringLiteral("2/3"));
        // Alt+N must press the button without opening a menu as well.
        QVERIFY(!QApplication::activePopupWidget());
        for (const bool newEntry : {false, true}) {
            if (newEntry) window_->RunCommand(Command::NewEntry);
            QTest::keyClick(Find<QWidget>("txtSei"), 'Z', Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QCOMPARE(QApplication::activePopupWidget()->objectName(),
                     QStringLiteral("mnuNazukeMenu"));
            // An open menu takes the keys that follow, so it has to be closed before the next
            // round.
            QApplication::activePopupWidget()->close();
        }
    }

    // In new-entry mode A is both 年齢's and 追加's letter: Alt+A only moves the focus between the
    // two, and the entry is added by Enter on the focused button, as the help tells.
    void altAInNewEntryModeMovesTheFocusAndAddsNothing() {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->RunCommand(Command::NewEntry);
        auto* add = Find<QPushButton>("cmdInput4");
        // A set, because it is left open which of the two is reached first; two presses have to
        // reach both.
        QSet<QString> reached;
        for (int press = 0; press < 2; ++press) {
            // Sent to whatever has the focus now, so the second press starts from where the first
            // one led.
            QTest::keyClick(QApplication::focusWidget(), 'A', Qt::AltModifier);
            reached << QApplication::focusWidget()->objectName();
            QVERIFY(!add->isDown());  // an access key that clicks shows the button pressed at once
        }
        QCOMPARE(reached, (QSet<QString>{"cboAge", "cmdInput4"}));
        QVERIFY(window_->IsNewEntry());
        QVERIFY(messages_.shown.isEmpty());
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Return);
        QCOMPARE(messages_.shown.size(), 1);  // the empty fields are refused
        QVERIFY(window_->IsNewEntry());
    }

    // Alt with a letter that no access key takes types nothing into any field, in either mode:
    // the letters, the stroke boxes the auto-fill writes and the combo selections stay.
    void altLettersWithoutTargetTypeNothing_data() {
        QTest::addColumn<bool>("newEntry");
        QTest::addColumn<QString>("letters");
        QTest::newRow("browse mode") << false << "bgijqrvwy";
        // The command buttons' access keys have no target while the buttons are hidden.
        QTest::newRow("new-entry mode") << true << "bgijqrvwyfpnldsux";
    }

    void altLettersWithoutTargetTypeNothing() {
        QFETCH(bool, newEntry);
        QFETCH(QString, letters);
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        if (newEntry) {
            window_->RunCommand(Command::NewEntry);
        }
        // The text fields, with the memo last; snapshot() relies on anything that is not a
        // QLineEdit being a QPlainTextEdit.
        const QStringList fields{"txtSei", "txtMei", "txtS1", "txtS2",  "txtS3",
                                 "txtM1",  "txtM2",  "txtM3", "txtMemo"};
        for (const QString& field : fields) {
            auto* widget = Find<QWidget>(field.toLatin1().constData());
            widget->setFocus();
            test::TypeText(widget, field == "txtSei" ? QStringLiteral("山田") : "1");
        }
        Find<QComboBox>("cboSex")->setCurrentIndex(0);
        Find<QComboBox>("cboAge")->setCurrentIndex(1);
        // Collects the texts and both combo selections in a fixed order, so one comparison covers
        // the whole screen. It is taken after the typing, so strokes filled in from the name are
        // part of the starting state.
        auto snapshot = [&] {
            QStringList texts;
            for (const QString& field : fields) {
                auto* widget = Find<QWidget>(field.toLatin1().constData());
                auto* line = qobject_cast<QLineEdit*>(widget);
                texts << (line ? line->text()
                               : qobject_cast<QPlainTextEdit*>(widget)->toPlainText());
            }
            texts << QString::number(Find<QComboBox>("cboSex")->currentIndex())
                  << QString::number(Find<QComboBox>("cboAge")->currentIndex());
            return texts;
        };
        const QStringList before = snapshot();
        // The combo boxes are included because a letter that reached one could change its
        // selection.
        for (const QString& field : fields + QStringList{"cboSex", "cboAge"}) {
            auto* widget = Find<QWidget>(field.toLatin1().constData());
            widget->setFocus();
            for (QChar letter : letters) {
                QTest::keyClick(widget, letter.toLatin1(), Qt::AltModifier);
                // The capital with Shift is tried too, as it arrives as a different key event.
                QTest::keyClick(widget, letter.toUpper().toLatin1(),
                                Qt::AltModifier | Qt::ShiftModifier);
            }
            // The focus must not move either, or the letters after it would test another field.
            QCOMPARE(QApplication::focusWidget(), widget);
        }
        QCOMPARE(snapshot(), before);
        QCOMPARE(window_->IsNewEntry(), newEntry);
        QVERIFY(messages_.shown.isEmpty());
    }

    void tabOrderFollowsTheFields() {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        // cmdInput4 is left out because browse mode hides it, and Tab passes over hidden widgets.
        // cmdInput0 after txtMemo means that Tab leaves the memo instead of typing a tab into it.
        const QStringList order{"txtSei",    "txtMei",    "txtS1",     "txtS2",     "txtS3",
                                "txtM1",     "txtM2",     "txtM3",     "cboSex",    "cboAge",
                                "txtMemo",   "cmdInput0", "cmdInput1", "cmdInput2", "cmdInput3",
                                "cmdInput5", "cmdInput6", "cmdInput7", "cmdInput8"};
        Find<QWidget>("txtSei")->setFocus();
        for (const QString& name : order) {
            // The name is compared before Tab is pressed, so the first round checks the starting
            // field and each later one where the last Tab led.
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
