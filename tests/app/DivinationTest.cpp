// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"
#include "app/NameDiagramView.h"
#include "app/ReportWindow.h"
#include "report/BuildReport.h"
#include "report/NameDiagram.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

// Drives the main window as a user would and checks what a divination leaves behind: report
// windows, clipboard text, recorded messages and saved files. Tests put one of two sample people
// into the fields, start the divination by command, menu action, button or key, then count the
// open report windows. The save tests skip the main window's input and build a report window
// directly. The window, the temporary folder and the message recorder come from the AppTest base
// class.
struct Person {
    QString sei, mei;
    QStringList strokes;  // txtS1..txtM3
};

// Strokes hold six entries in box order, three for the surname and three for the given name. An
// empty string leaves its box blank, as the third one does for a two-character name.
const Person kYamada{"山田", "太郎", {"3", "5", "", "4", "9", ""}};
const Person kSuzuki{"鈴木", "花子", {"13", "4", "", "7", "3", ""}};

}  // namespace

class DivinationTest : public test::AppTest {
    Q_OBJECT

private:
    // Leaves the input complete, so a test that wants a refusal spoils one field afterwards. The
    // memo is not touched.
    void Fill(const Person& person) {
        test::Find<QLineEdit>(window_, "txtSei")->setText(person.sei);
        test::Find<QLineEdit>(window_, "txtMei")->setText(person.mei);
        const char* boxes[] = {"txtS1", "txtS2", "txtS3", "txtM1", "txtM2", "txtM3"};
        for (int i = 0; i < 6; ++i) {
            // The index ties strokes[i] to boxes[i], so a Person must carry six entries;
            // strokes[3] goes to txtM1, for instance.
            window_->findChild<QLineEdit*>(boxes[i])->setText(person.strokes[i]);
        }
        window_->findChild<QComboBox*>("cboSex")->setCurrentIndex(0);
        window_->findChild<QComboBox*>("cboAge")->setCurrentIndex(0);
    }

    // Looks the windows up afresh at each call, so a list taken earlier does not grow when another
    // report opens.
    static QList<ReportWindow*> Reports() {
        QList<ReportWindow*> reports;
        for (QWidget* widget : test::OpenWindows("reportWindow")) {
            reports.append(qobject_cast<ReportWindow*>(widget));
        }
        return reports;
    }

    void Prepare() override {
        // The reading files go into the folder before the main window opens on it. Waiting for
        // activation matters because later tests set the focus and send keys.
        test::CopyReadingFiles(dir_->path());
        QVERIFY(QTest::qWaitForWindowActive(OpenMain()));
    }

private slots:
    // Each refusal of the validation reaches the user as its own message and nothing else.
    void inputErrorShowsOnlyItsMessage_data() {
        QTest::addColumn<QString>("field");  // emptied, or the combo left unselected
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << "txtMei"
                              << "姓名の入力が正しくありません";
        QTest::newRow("strokes") << "txtS1"
                                 << "画数の入力が正しくありません";
        QTest::newRow("sex") << "cboSex"
                             << "性別の入力が正しくありません";
        QTest::newRow("age") << "cboAge"
                             << "年齢の入力が正しくありません";
    }

    void inputErrorShowsOnlyItsMessage() {
        QFETCH(QString, field);
        QFETCH(QString, message);
        Fill(kYamada);
        QWidget* changed = test::Find<QWidget>(window_, field.toLatin1().constData());
        if (auto* combo = qobject_cast<QComboBox*>(changed)) {
            // Index -1 is Qt's "nothing selected", the combo's counterpart of an emptied line
            // edit.
            combo->setCurrentIndex(-1);
        } else {
            qobject_cast<QLineEdit*>(changed)->clear();
        }
        // A successful divination replaces the clipboard with the report text, so this marker
        // shows whether a refused one wrote there.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        window_->findChild<QAction*>("mnuUranau")->trigger();
        // QCOMPARE leaves the test on a mismatch, so the count has to be checked before shown[0]
        // is read.
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].text, message);
        QCOMPARE(messages_.shown[0].caption, QStringLiteral("入力エラー"));
        QCOMPARE(messages_.shown[0].style, MsgStyle::Exclamation);
        QVERIFY(Reports().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // A refusal must also leave the user's input in place. The surname is compared because no
        // row empties it.
        QCOMPARE(test::Find<QLineEdit>(window_, "txtSei")->text(), kYamada.sei);
    }

    void eachDivinationOpensItsOwnReport() {
        Fill(kYamada);
        window_->RunCommand(Command::Divine);
        Fill(kSuzuki);
        window_->findChild<QWidget*>("cmdInput7")->setFocus();
        // The first report came from the command and this one comes from the button: Space presses
        // the focused button.
        QTest::keyClick(window_->findChild<QWidget*>("cmdInput7"), Qt::Key_Space);

        const QList<ReportWindow*> reports = Reports();
        QCOMPARE(reports.size(), 2);
        // The order of the open windows is not relied on; the title tells which report belongs to
        // the second person.
        ReportWindow* second =
            reports[0]->windowTitle().startsWith(QStringLiteral("鈴木")) ? reports[0] : reports[1];
        QCOMPARE(second->windowTitle(), QStringLiteral("鈴木　花子　さん － 占いの結果"));
        // The expected report is built from the fields as they stand now, after the second Fill,
        // and from the same data folder.
        const ReportResult built = BuildReport(window_->Fields(), test::DirWithSlash(dir_->path()));
        const QString expected = QString::fromStdString(built.text);
        QVERIFY(expected.contains(QStringLiteral("《　各運格による詳細な判定　》")));
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // The same lines, each CR LF of the report shown as one line break.
        QCOMPARE(second->Text().split(QLatin1Char('\n')), expected.split(QStringLiteral("\r\n")));
        // Nothing of the first person may carry over into the second report.
        QVERIFY(!second->Text().contains(QStringLiteral("山田")));
        // The diagram above the text is drawn from the grid table this report was written from.
        const auto* diagram = second->findChild<NameDiagramView*>("reportDiagram");
        QVERIFY(diagram && diagram->isVisible());
        QVERIFY(diagram->Diagram() == MakeNameDiagram(built.values, built.table));
        QVERIFY(second->findChild<QPlainTextEdit*>()->lineWrapMode() != QPlainTextEdit::NoWrap);
        QVERIFY(messages_.shown.isEmpty());
    }

    void enterInAnyFieldDivines_data() {
        QTest::addColumn<QString>("field");
        for (const char* field :
             {"txtSei", "txtMei", "txtS2", "txtM3", "cboSex", "cboAge", "txtMemo"}) {
            QTest::newRow(field) << QString::fromLatin1(field);
        }
    }

    void enterInAnyFieldDivines() {
        QFETCH(QString, field);
        Fill(kYamada);
        auto* widget = window_->findChild<QWidget*>(field);
        widget->setFocus();
        // Return and the keypad's Enter are different key codes in Qt, so both are pressed. The
        // count going from 1 to 2 also shows that the second divination opens a new window and
        // leaves the first one open.
        QTest::keyClick(widget, Qt::Key_Return);
        QCOMPARE(Reports().size(), 1);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Reports().size(), 2);
    }

    void ctrlEnterTypesALineBreakInTheMemo() {
        Fill(kYamada);
        auto* memo = window_->findChild<QPlainTextEdit*>("txtMemo");
        test::TypeText(memo, QStringLiteral("一行目"));
        // Plain Return in the memo divines, as the txtMemo row of the previous test shows, so Ctrl
        // is what makes this a line break.
        QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        test::TypeText(memo, QStringLiteral("二行目"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("一行目\n二行目"));
        QVERIFY(Reports().isEmpty());
    }

    // In the report too, Alt with a letter that no menu takes types nothing.
    void altLettersTypeNothingInTheReport() {
        Fill(kYamada);
        window_->RunCommand(Command::Divine);
        QCOMPARE(Reports().size(), 1);
        auto* editor = Reports()[0]->findChild<QPlainTextEdit*>("reportText");
        const QString before = editor->toPlainText();
        editor->setFocus();
        for (char letter : {'b', 'g', 'q', 'z'}) {
            QTest::keyClick(editor, letter, Qt::AltModifier);
        }
        QCOMPARE(editor->toPlainText(), before);
        // The modified flag would also reveal an edit that happened to end with the same text.
        QVERIFY(!editor->document()->isModified());
    }

    void enterDoesNotDivineInNewEntryMode() {
        window_->RunCommand(Command::NewEntry);
        Fill(kYamada);
        // The fields are complete and the key is the one that divines in the other mode, so the
        // mode alone accounts for the missing report.
        QTest::keyClick(test::Find<QLineEdit>(window_, "txtSei"), Qt::Key_Return);
        QVERIFY(Reports().isEmpty());
    }

    void reportIsSavedWithCrLf_data() {
        QTest::addColumn<bool>("shiftJis");
        QTest::addColumn<QByteArray>("bytes");
        // Both rows expect the same text with single CR LF pairs and no byte order mark; only the
        // encoding differs.
        QTest::newRow("UTF-8") << false << QByteArray("山田\r\n　━\r\n");
        QTest::newRow("Shift-JIS")
            << true << QByteArray("\x8e\x52\x93\x63\r\n\x81\x40\x84\xaa\r\n");
    }

    void reportIsSavedWithCrLf() {
        QFETCH(bool, shiftJis);
        QFETCH(QByteArray, bytes);
        ReportWindow report(QStringLiteral("t"), QStringLiteral("山田\r\n　━\r\n"), messages_,
                            files_);
        const QString path = dir_->filePath("report.txt");
        QVERIFY(report.SaveTo(path, shiftJis));
        QFile file(path);
        // Opened without the Text flag, so Qt does not translate line ends and the comparison sees
        // the bytes as stored.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(messages_.shown.isEmpty());
    }

    void failedSaveSaysWhyAndWritesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shiftJis");
        QTest::addColumn<QString>("says");
        // One row fails on the path, the other on the text: its folder exists, but the emoji has
        // no Shift-JIS form and the message must quote it.
        QTest::newRow("no such folder") << "山田"
                                        << "missing/report.txt" << false << "保存できませんでした";
        QTest::newRow("not in Shift-JIS") << "山田😀"
                                          << "report.txt" << true << "「😀」";
    }

    void failedSaveSaysWhyAndWritesNothing() {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(bool, shiftJis);
        QFETCH(QString, says);
        ReportWindow report(QStringLiteral("t"), text, messages_, files_);
        QVERIFY(!report.SaveTo(dir_->filePath(file), shiftJis));
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(messages_.shown[0].text.contains(says), qPrintable(messages_.shown[0].text));
        QVERIFY(!QFile::exists(dir_->filePath(file)));
        // Looks for names that merely begin with "report", so a partial or temporary file left
        // beside the target is caught too.
        QCOMPARE(QDir(dir_->path()).entryList({"report*"}, QDir::Files).size(), 0);
    }
};

QTEST_MAIN(DivinationTest)
#include "DivinationTest.moc"
