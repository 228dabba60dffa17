// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"
#include "report/BuildReport.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

// The 16 in the text is the count expected for 澤, so this note fits that character and would not
// match another one filled from the dictionary.
const QString kKanjiNote = QStringLiteral(
    "表にない文字です。漢字辞書の画数 16 を入れました。数え方は流派によって違うことがあります。");
// The 7 is the count of 佐, which the 々 in 佐々 takes over from the character before it.
const QString kRepeatNote = QStringLiteral(
    "表にない文字です。前の文字から求めた画数 7 "
    "を入れました。数え方は流派によって違うことがあります。");

}  // namespace

// The new-entry auto-fill beyond the table: the counts, the mark on a box filled from beyond
// the table, and the setting that turns it off.
class StrokeFillTest : public test::AppTest {
    Q_OBJECT

private:
    // Held by the test object rather than by a window, so the saved settings outlive
    // DeleteAllWindows and a second Start can read them back.
    std::unique_ptr<QTemporaryDir> settingsDir_;

    // Leaves the window in new-entry mode when Start succeeds. The pointer is returned either way,
    // for the caller to check with QVERIFY.
    FrmInput* StartNewEntry() {
        if (Start()) window_->RunCommand(Command::NewEntry);
        return window_;
    }

    // Looked up afresh on each call instead of being cached, because the tests that restart delete
    // the window together with its actions. findChild gives null if no action has the name.
    QAction* Toggle() const { return window_->findChild<QAction*>("mnuOginau"); }
    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }
    QLineEdit* Box(const char* name) const { return test::Find<QLineEdit>(window_, name); }

    // Types the family name into a new entry and gives the three stroke boxes' texts.
    QStringList FillSei(const QString& sei) {
        // Starting the entry again empties the boxes of the previous call: after 藤沢 has given 21
        // and 17, 浜 must leave the second box blank, not at 17.
        window_->RunCommand(Command::NewEntry);
        test::TypeText(Box("txtSei"), sei);
        return {Box("txtS1")->text(), Box("txtS2")->text(), Box("txtS3")->text()};
    }

    // A marked box's background differs from that of the window it stands in.
    static bool IsMarked(const QLineEdit* box) {
        // Comparing with the parent's colour instead of a fixed one keeps the check independent of
        // the desktop's palette.
        return box->palette().color(QPalette::Base) !=
               box->parentWidget()->palette().color(QPalette::Base);
    }

    // Redirects the user settings to a new temporary directory. This has to happen before a window
    // is started, since QSettings::setPath has no effect on QSettings objects that already exist.
    // No window is opened here; the tests call Start or StartNewEntry themselves, some of them
    // several times.
    void Prepare() override {
        settingsDir_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_->path());
    }

private slots:
    void filledBoxIsMarkedUntilTheUserTypes() {
        QVERIFY(StartNewEntry());
        // With an empty settings directory the filling from beyond the table is on.
        QVERIFY(Toggle()->isChecked());
        // One name covers both cases: 澤 is not in the table and gets a marked 16, while 田 gets its
        // 5 from the table, with neither mark nor tool tip.
        test::TypeText(test::Find<QLineEdit>(window_, "txtSei"), QStringLiteral("澤田"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("16"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS2")->text(), QStringLiteral("5"));
        QVERIFY(IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->toolTip(), kKanjiNote);
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS2")));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS2")->toolTip(), QString());

        test::TypeText(test::Find<QLineEdit>(window_, "txtMei"), QStringLiteral("佐々"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtM2")->text(), QStringLiteral("7"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtM2")->toolTip(), kRepeatNote);

        // Selecting the text first makes the typed digits replace the 16 instead of being added to
        // it.
        test::Find<QLineEdit>(window_, "txtS1")->selectAll();
        QTest::keyClicks(test::Find<QLineEdit>(window_, "txtS1"), "17");
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("17"));
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->toolTip(), QString());

        // A later fill with a table count takes the mark away too; browse mode clears them all.
        test::Find<QLineEdit>(window_, "txtMei")->setText(QStringLiteral("佐木"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtM2")->toolTip(), QString());
        // The 17 typed above took the mark off the first box, so it is filled from the dictionary
        // again; otherwise the check after the cancel would have nothing to see cleared.
        test::Find<QLineEdit>(window_, "txtSei")->setText(QStringLiteral("澤"));
        QVERIFY(IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        // Emitting the shortcut's signal directly spares the test from depending on keyboard
        // focus.
        emit test::Find<QShortcut>(window_, "cancelNewEntry")->activated();
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        QVERIFY(messages_.shown.isEmpty());
    }

    void toggleOffFillsFromTheTableAloneAndIsKept() {
        QVERIFY(StartNewEntry());
        // trigger() flips the checked state and runs the handler as a click in the menu would.
        Toggle()->trigger();
        QVERIFY(!Toggle()->isChecked());
        test::TypeText(test::Find<QLineEdit>(window_, "txtSei"), QStringLiteral("佐々木"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("7"));
        // With the setting off, 々 no longer takes the 7 of 佐. Its box shows 0, not a blank, and 木
        // after it still gets its 4.
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS2")->text(), QStringLiteral("0"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS3")->text(), QStringLiteral("4"));
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS2")));

        // The new window can know the choice only from the settings file. The test then goes the
        // other way too, since switching back on has to replace the stored "off".
        test::DeleteAllWindows();
        QVERIFY(StartNewEntry());
        QVERIFY(!Toggle()->isChecked());
        Toggle()->trigger();
        test::DeleteAllWindows();
        QVERIFY(StartNewEntry());
        QVERIFY(Toggle()->isChecked());
        QVERIFY(messages_.shown.isEmpty());
    }

    // A setting that cannot be saved still holds now; the user is told it is lost at the next
    // start and which file could not be written.
    void unsavedSettingIsReported() {
        QVERIFY(StartNewEntry());
        // "kirobu" as a file: QSettings cannot make the folder of kirobu/kirobu.conf.
        QFile blocker(settingsDir_->filePath("kirobu"));
        // Opening for writing is enough to create the empty file. The window is already running by
        // then, so it is the saving that fails, not the start.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The order matters: choosing 旧字体 disables this action, and a disabled QAction ignores
        // trigger().
        Toggle()->trigger();
        Action("mnuKyujitai")->trigger();
        QVERIFY(!Toggle()->isChecked());
        QVERIFY(Action("mnuKyujitai")->isChecked());
        const QString text =
            QStringLiteral(
                "設定を保存できませんでした。次に起動したときは前の設定に戻ります。\n"
                "ファイル: ") +
            settingsDir_->filePath("kirobu/kirobu.conf");
        // One message for each of the two failed saves; an earlier report does not silence the
        // next.
        QCOMPARE(messages_.shown.size(), 2);
        for (const RecordingMessages::Shown& shown : messages_.shown) {
            QCOMPARE(shown.text, text);
            QCOMPARE(shown.style, MsgStyle::Exclamation);
            QCOMPARE(shown.caption, QStringLiteral("画数"));
        }
    }

    // 設定 → 画数の数え方: the 旧字体 school fills old-form counts, is named in the window and in
    // the report, and is kept; the default fills and reports as before.
    void countingSchoolFillsNamesAndIsKept() {
        QVERIFY(StartNewEntry());
        QVERIFY(Action("mnuShinjitai")->isChecked());
        QVERIFY(!Action("mnuKyujitai")->isChecked());
        // The baseline for the default school: 藤 counts 18, and as a plain table count it carries
        // no tool tip.
        QCOMPARE(FillSei(QStringLiteral("藤")), (QStringList{"18", "", ""}));
        QCOMPARE(test::Find<QLabel>(window_, "lblSchool")->text(), QString());
        QCOMPARE(Box("txtS1")->toolTip(), QString());

        Action("mnuKyujitai")->trigger();
        QVERIFY(Action("mnuKyujitai")->isChecked());
        QVERIFY(!Action("mnuShinjitai")->isChecked());
        // The choice of filling from beyond the table cannot be changed while 旧字体 is in force;
        // switching back to 新字体 below enables it again.
        QVERIFY(!Toggle()->isEnabled());
        QCOMPARE(test::Find<QLabel>(window_, "lblSchool")->text(), QStringLiteral("画数: 旧字体"));
        // 沢 is counted as its old form 澤 with the radical in its original shape, which gives 17,
        // one more than the 16 that the dictionary gives 澤 under the default school.
        QCOMPARE(FillSei(QStringLiteral("藤沢")), (QStringList{"21", "17", ""}));
        QCOMPARE(Box("txtS1")->toolTip(),
                 QStringLiteral("画数の数え方: 旧字体（康熙字典・部首は元の字）"));
        // The tool tip and the mark are separate: a count the school does know names its school
        // but is not marked.
        QVERIFY(!IsMarked(Box("txtS1")));
        // A character the data leaves undecided keeps its modern count, marked.
        QCOMPARE(FillSei(QStringLiteral("浜")), (QStringList{"10", "", ""}));
        QVERIFY(IsMarked(Box("txtS1")));
        QVERIFY(Box("txtS1")->toolTip().contains(QStringLiteral("新字体の画数 10")));
        QVERIFY(messages_.shown.isEmpty());

        // Both choices go through a restart: first 旧字体, then, at the end, the return to 新字体, which
        // must overwrite the stored school.
        test::DeleteAllWindows();
        QVERIFY(StartNewEntry());
        QVERIFY(Action("mnuKyujitai")->isChecked());
        QCOMPARE(FillSei(QStringLiteral("藤")), (QStringList{"21", "", ""}));
        Action("mnuShinjitai")->trigger();
        QVERIFY(Toggle()->isEnabled());
        QCOMPARE(FillSei(QStringLiteral("藤")), (QStringList{"18", "", ""}));
        QCOMPARE(Box("txtS1")->toolTip(), QString());
        test::DeleteAllWindows();
        QVERIFY(StartNewEntry());
        QVERIFY(Action("mnuShinjitai")->isChecked());
    }

    // Takes the report that BuildReport gives for the same fields and adds the one line expected
    // for 旧字体. The strokes are set by hand, so no auto-fill can make the two reports differ
    // elsewhere.
    void reportNamesTheKyuSchoolAfterTheNameHeader() {
        QVERIFY(Start());
        InputFields fields;
        fields.sei = "山田";
        fields.mei = "一";
        fields.strokes = {"3", "5", "", "1", "", ""};
        fields.sexIndex = 0;
        fields.ageIndex = 0;
        const std::string header = "　━━━━━━━━━━\r\n";
        std::string expected = BuildReport(fields, test::DirWithSlash(dir_->path())).text;
        // The line goes directly behind the first rule under the name, past its line break. The
        // header must therefore occur in the report exactly as spelled above, with CR LF.
        expected.insert(expected.find(header) + header.size(),
                        "（画数は旧字体・康熙字典の数え方によります）\r\n");
        Action("mnuKyujitai")->trigger();
        window_->DivineFields(fields);
        // DivineFields leaves the report text on the clipboard, which is where the test reads it.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(expected));
        Action("mnuShinjitai")->trigger();
        window_->DivineFields(fields);
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QString::fromStdString(BuildReport(fields, test::DirWithSlash(dir_->path())).text));
        test::DeleteAllWindows();
    }

    // The 設定 menu's entries, and those of its 画数の数え方 submenu, each have their own access
    // key, and the keys reach the school: Alt+T, K, Q chooses 旧字体.
    void settingsMenuAccessKeysAreUniqueAndReachTheSchools() {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        auto* settings = window_->findChild<QMenu*>("mnuSetteiMenu");
        auto* schools = window_->findChild<QMenu*>("mnuKazoekataMenu");
        for (QMenu* menu : {settings, schools}) {
            // A new set for each menu: the same letter may appear in both menus, but not twice in
            // one.
            QSet<QChar> keys;
            for (QAction* entry : menu->actions()) {
                const QString text = entry->text();
                // The access key is the character after the ampersand. Entries without one, or
                // with the ampersand at the very end, have no key to compare.
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                if (amp < 0 || amp + 1 >= text.size()) continue;
                // Upper case makes &k and &K count as the same key.
                const QChar key = text.at(amp + 1).toUpper();
                QVERIFY2(!keys.contains(key), qPrintable(text));
                keys.insert(key);
            }
        }
        QVERIFY(Action("mnuKazoekata")->text().endsWith(QStringLiteral("(&K)")));
        QTest::keyClick(Box("txtSei"), 'T', Qt::AltModifier);
        // Menus open through the event loop, so the checks poll. Each further key goes to the menu
        // that has just opened, and must not be sent before it is up.
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(settings));
        QTest::keyClick(settings, 'K');
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(schools));
        QTest::keyClick(schools, 'Q');
        QTRY_VERIFY(Action("mnuKyujitai")->isChecked());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Without the data file the user is told once; kana and repeat marks are still counted.
    void missingDataFileIsReportedOnce() {
        QVERIFY(StartNewEntry());
        // The file is removed after the window has started and before the first character needs
        // it, so the loss shows up during the fill.
        QVERIFY(QFile::remove(dir_->filePath("KanjiStrokes.txt")));
        test::TypeText(test::Find<QLineEdit>(window_, "txtSei"), QStringLiteral("澤が"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("0"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS2")->text(), QStringLiteral("5"));
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(messages_.shown[0].text.contains(dir_->filePath("KanjiStrokes.txt")),
                 qPrintable(messages_.shown[0].text));
        QVERIFY(messages_.shown[0].text.contains(QStringLiteral("見つかりません")));
        // 齋 needs the missing file again, this time from the given-name box, and the message count
        // must stay at one.
        test::TypeText(test::Find<QLineEdit>(window_, "txtMei"), QStringLiteral("齋"));
        QCOMPARE(messages_.shown.size(), 1);
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The .moc include below
// is needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(StrokeFillTest)
#include "StrokeFillTest.moc"
