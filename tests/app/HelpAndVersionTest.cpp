// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>
#include <tuple>

#include "AppTest.h"
#include "CandidateSelection.h"
#include "app/FrmInput.h"
#include "app/ReportWindow.h"
#include "help/HelpWindow.h"
#include "naming/CandidateList.h"
#include "naming/KanaFold.h"
#include "platform/Version.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

// Checks how the program hands its help file to an external viewer, what the version dialog shows,
// how the built programs answer on the command line, and what the help window displays. For the
// hand-over, a small shell script takes the viewer's place and records its arguments in a file,
// which the test waits for, compares and deletes. The script has to exist before the main window
// opens, because its path is passed in then. The remaining tests start the programs as separate
// processes or read the help text directly from a HelpWindow.
class HelpAndVersionTest : public test::AppTest {
    Q_OBJECT

private:
    // Each test opens the window itself because the program folder and the viewer differ; tests
    // that start no viewer pass an empty string. A failed QVERIFY in here returns from this helper
    // only, though the test is still marked as failed.
    void Open(const QString& programDir, const QString& helpProgram) {
        window_ = test::OpenMainWindow(programDir, messages_, files_, helpProgram);
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    // A stand-in viewer that writes the number of its arguments and each argument, one a line.
    static QString WriteStandInViewer(const QString& dir) {
        const QString path = QDir(dir).filePath("viewer");
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        // The record lands beside the script as "viewer.args". It is written under a temporary
        // name and then renamed, so a reader that sees the file sees all of it.
        script.write(
            "#!/bin/sh\n"
            "out=\"$0.args\"\n"
            "printf '%s\\n' \"$#\" \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
        // Closing flushes the script to disk, and a file still open for writing may be refused
        // when the system is asked to execute it.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Waits for the stand-in viewer's record and takes it.
    static QStringList TakeArguments(const QString& viewer) {
        QFile file(viewer + ".args");
        // The viewer runs as its own process, so its record appears some time later. On a timeout
        // the empty list makes the caller's comparison fail.
        if (!QTest::qWaitFor([&] { return file.exists(); }) || !file.open(QIODevice::ReadOnly)) {
            return {};
        }
        // Skipping empty parts drops the piece after the last line break. One argument "/a b" is
        // recorded as "1" and "/a b" on two lines and comes back as a list of two strings.
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // Without this the next call would find the old record at once and not wait for the new
        // one.
        file.remove();
        return lines;
    }

private slots:
    void helpGetsTheWholePathInBothModes() {
        // The spaces are the point: a path split at them would arrive as several arguments and the
        // recorded count would no longer be 1.
        const QString programDir = dir_->filePath("Program Files/kirobu dir");
        QVERIFY(QDir().mkpath(programDir));
        const QString viewer = WriteStandInViewer(programDir);
        Open(programDir, viewer);
        const QStringList expected{"1", programDir + "/Kirobu.hlp"};

        window_->findChild<QAction*>("mnuMokuji")->trigger();
        QCOMPARE(TakeArguments(viewer), expected);

        window_->RunCommand(Command::NewEntry);
        test::Find<QPlainTextEdit>(window_, "txtMemo")->setFocus();
        // The second mode is tested with the key instead of the menu, from inside the memo, so the
        // text field must not swallow F1.
        QTest::keyClick(test::Find<QPlainTextEdit>(window_, "txtMemo"), Qt::Key_F1);
        QCOMPARE(TakeArguments(viewer), expected);
        QVERIFY(messages_.shown.isEmpty());
    }

    // F1 in the list, the go-to dialog, the candidates and a report opens the help at that
    // window's section.
    void f1OpensTheHelpOfEachWindow_data() {
        // The first column is the window's object name, used both to choose how it is opened and
        // to find it afterwards. The list and the go-to dialog share one section.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("section");
        QTest::newRow("list") << "frmList"
                              << "list";
        QTest::newRow("go-to number") << "frmGoTo"
                                      << "list";
        QTest::newRow("candidates") << "frmKouho"
                                    << "nazuke";
        QTest::newRow("report") << "reportWindow"
                                << "reportwindow";
    }

    void f1OpensTheHelpOfEachWindow() {
        QFETCH(QString, window);
        QFETCH(QString, section);
        test::CopyReadingFiles(dir_->path());
        QFile candidates(dir_->filePath("Candidates.bin"));
        QVERIFY(candidates.open(QIODevice::WriteOnly));
        const std::array<std::int16_t, 3> strokes{9, 2, 0};
        // One registrable candidate gives the candidate window something to offer. The file is
        // written and closed before the main window opens on this folder.
        candidates.write(QByteArray::fromStdString(
            FormatCandidateFile({{"春人", "はると", FoldToHiragana("はると"), strokes, strokes,
                                  BothBits, RegistrableFlag}},
                                {})));
        candidates.close();
        const QString viewer = WriteStandInViewer(dir_->path());
        Open(dir_->path(), viewer);
        // A complete person is entered for all rows, since the report and the candidates are
        // worked out from the input.
        test::EnterScreen(window_, {"山田", "太郎", {"3", "5", "", "4", "9", ""}, "", 0, 0});
        if (window == "frmList") window_->findChild<QAction*>("mnuList")->trigger();
        if (window == "frmKouho") window_->findChild<QAction*>("mnuKouho")->trigger();
        if (window == "reportWindow") window_->RunCommand(Command::Divine);
        if (window == "frmGoTo") {
            // 番号で移動 needs a record to move to.
            window_->RunCommand(Command::NewEntry);
            test::EnterScreen(window_, {"山田", "太郎", {"3", "5", "", "4", "9", ""}, "", 1, 1});
            window_->RunCommand(Command::Add);
            // The dialog is modal: F1 is pressed from the event loop it runs.
            QTimer::singleShot(0, [window] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog) return;
                // A different modal dialog gets no F1 but is still closed below, so the test ends
                // in a failed comparison and does not hang.
                if (dialog->objectName() == window) {
                    QApplication::setActiveWindow(dialog);
                    QTest::keyClick(dialog, Qt::Key_F1);
                }
                dialog->close();
            });
            window_->findChild<QAction*>("mnuGoTo")->trigger();
        } else {
            const QList<QWidget*> shown = test::OpenWindows(window);
            QCOMPARE(shown.size(), 1);
            // The window is made active first, as key shortcuts depend on which window is active.
            QApplication::setActiveWindow(shown[0]);
            QTest::keyClick(shown[0], Qt::Key_F1);
        }
        // The leading 4 counts the arguments that follow it: the option, its value, the "--" and
        // the path. By convention "--" ends the options, so what comes after it is taken as a file
        // name.
        QCOMPARE(TakeArguments(viewer),
                 (QStringList{"4", "--section", section, "--", dir_->filePath("Kirobu.hlp")}));
        QVERIFY(messages_.shown.isEmpty());
    }

    // --version and --help print and exit without a display; a wrong option says why.
    void programsAnswerVersionAndHelpWithoutAWindow() {
        const QString version = QString::fromLatin1(KirobuVersion());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test itself may run with a display or a chosen Qt platform. Both variables are
        // removed so that the programs cannot inherit them.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const auto run = [&](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(KIROBU_PROGRAM_DIR "/") + program, arguments);
            // Allows up to 20 seconds. The helper then returns exit code, standard output and
            // standard error together, so the checks below can tell the two streams apart.
            process.waitForFinished(20000);
            return std::tuple{process.exitCode(),
                              QString::fromUtf8(process.readAllStandardOutput()),
                              QString::fromUtf8(process.readAllStandardError())};
        };
        for (const char* program : {"kirobu", "kirobu-help", "kirobu-cli"}) {
            const QString name = QString::fromLatin1(program);
            const auto [code, out, err] = run(name, {QStringLiteral("--version")});
            QCOMPARE(code, 0);
            // The whole output is compared, so an extra line or warning on standard output fails
            // the test.
            QCOMPARE(out, name + ' ' + version + '\n');
        }
        // Qt's own options are Qt's: the window programs do not refuse them.
        for (const char* program : {"kirobu", "kirobu-help"}) {
            const QString name = QString::fromLatin1(program);
            const auto [code, out, err] =
                run(name, {"-platform", "offscreen", "-style=Fusion", "-reverse", "--version"});
            QCOMPARE(code, 0);
            QCOMPARE(out, name + ' ' + version + '\n');
        }
        for (const char* program : {"kirobu", "kirobu-help"}) {
            const auto [code, out, err] = run(QString::fromLatin1(program), {QStringLiteral("-h")});
            QCOMPARE(code, 0);
            QVERIFY2(out.startsWith(QStringLiteral("使い方: ") + program), qPrintable(out));
            const auto [wrongCode, wrongOut, why] =
                run(QString::fromLatin1(program), {QStringLiteral("--colour")});
            // A wrong option has to give exit code 2 and put its reason on standard error, where a
            // script reading the output will not mistake it for a result.
            QCOMPARE(wrongCode, 2);
            QVERIFY2(why.startsWith(QStringLiteral("「colour」というオプションはありません。")),
                     qPrintable(why));
        }
    }

    void missingViewerIsReportedAndTheProgramGoesOn() {
        Open(dir_->path(), dir_->filePath("no such viewer"));
        window_->findChild<QAction*>("mnuMokuji")->trigger();
        QCOMPARE(messages_.shown.size(), 1);
        // The message must name the path that was tried, so the user can see which viewer is
        // missing.
        QVERIFY(messages_.shown[0].text.contains(dir_->filePath("no such viewer")));
        QVERIFY(window_->isVisible());
    }

    void versionDialogIsOneAndClosesOnEnter() {
        Open(dir_->path(), QString());
        QAction* mnuVer = window_->findChild<QAction*>("mnuVer");
        mnuVer->trigger();
        // The second trigger comes while the dialog is still open and must not create another one.
        mnuVer->trigger();
        const QList<QWidget*> dialogs = test::OpenWindows("frmVer");
        QCOMPARE(dialogs.size(), 1);
        // QPointer turns null when the dialog is deleted, which is how the test later sees that it
        // is gone; a plain pointer would dangle.
        QPointer<QWidget> dialog = dialogs[0];
        QCOMPARE(dialog->windowTitle(), QStringLiteral("バージョン情報"));
        QCOMPARE(dialog->findChild<QLabel*>("Label2")->text(),
                 QStringLiteral("Kirobu for Windows95\r\n　　　　　　　　Ver. 3.00"));
        auto* dataPath = dialog->findChild<QLineEdit*>("txtDataPath");
        QCOMPARE(dataPath->text(), QString::fromStdString(test::DirWithSlash(dir_->path())));
        QVERIFY(dataPath->isReadOnly());
        auto* close = dialog->findChild<QPushButton*>("Command1");
        QVERIFY(close->isDefault());
        QCOMPARE(dialog->focusWidget(), close);

        QTest::keyClick(close, Qt::Key_Return);
        // Polls while events are processed, because the deletion may happen only after the key
        // press has returned.
        QTRY_VERIFY(!dialog);
        QVERIFY(window_->isVisible());
        // Opening it again after the deletion shows that the program does not cling to the
        // destroyed dialog.
        mnuVer->trigger();
        QCOMPARE(test::OpenWindows("frmVer").size(), 1);
    }

    void viewerShowsTheHelpFile() {
        // Reads the help file from the source tree, so these checks cover its real content as well
        // as the window.
        HelpWindow help(QStringLiteral(KIROBU_SOURCE_DIR "/data/Kirobu.hlp"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Kirobu ヘルプ"));
        const QString text = help.Browser()->toPlainText();
        for (const char* topic :
             {"占う", "新規データの入力", "画数の判定", "陰陽の判定", "同格、同数現象の判定",
              "内容による判定", "各運格による詳細な判定", "Name.txt", "データの保存場所",
              "~/.local/share/kirobu/"}) {
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        }
        // A heading tag visible in the plain text would mean that the markup was shown and not
        // interpreted.
        QVERIFY(!text.contains(QStringLiteral("<h")));
    }

    // Every menu title and entry of the main window and of a report window, and every button of
    // the main window, as the help writes it: the access key in parentheses without the "&".
    void everyMenuEntryAndButtonIsNamedInTheHelp() {
        Open(dir_->path(), QString());
        auto* report = new ReportWindow(QStringLiteral("山田　太郎　さん － 占いの結果"),
                                        QStringLiteral("本文"), messages_, files_);
        QStringList names;
        // The list type is spelled out because the two pointers have different classes and share
        // QMainWindow as base.
        for (QMainWindow* window : std::initializer_list<QMainWindow*>{window_, report}) {
            for (QAction* title : window->menuBar()->actions()) {
                names << title->text();
                // Goes one level deep: the titles on the bar and the entries directly under them.
                // Each title must own a menu, as its pointer is used unchecked.
                for (QAction* entry : title->menu()->actions()) {
                    if (!entry->isSeparator()) names << entry->text();
                }
            }
        }
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            names << button->text();
        }
        // Guards the loop below, which would pass without checking anything if no names had been
        // collected.
        QVERIFY(names.size() > 30);
        const QString help = HelpWindow(QStringLiteral(KIROBU_SOURCE_DIR "/data/Kirobu.hlp"))
                                 .Browser()
                                 ->toPlainText();
        // Taken by value because the "&" is removed from the copy: an entry ending in "(&X)" is
        // looked up as "(X)".
        for (QString name : names) {
            name.remove('&');
            QVERIFY2(help.contains(name), qPrintable(name));
        }
    }

    void viewerSaysWhenTheFileIsMissing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("says");
        const QString missing = QDir::temp().filePath("no such dir/Kirobu.hlp");
        // The missing path serves as both input and expected text, since the window has to name
        // the file it could not find. An empty path has nothing to name and gets its own wording.
        QTest::newRow("no such file") << missing << missing;
        QTest::newRow("no file given") << QString() << QStringLiteral("指定されていません");
    }

    void viewerSaysWhenTheFileIsMissing() {
        QFETCH(QString, file);
        QFETCH(QString, says);
        HelpWindow help(file);
        // The help window takes no message recorder; the explanation appears in the browser where
        // the help would have been.
        QVERIFY2(help.Browser()->toPlainText().contains(says),
                 qPrintable(help.Browser()->toPlainText()));
    }
};

QTEST_MAIN(HelpAndVersionTest)
#include "HelpAndVersionTest.moc"
