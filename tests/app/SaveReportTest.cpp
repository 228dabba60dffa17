// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"
#include "app/ReportWindow.h"
#include "app/SaveAsDialog.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

QAction* SaveAsAction(const ReportWindow& report) {
    for (QAction* action : report.findChildren<QAction*>()) {
        if (action->text().startsWith(QStringLiteral("名前を付けて保存"))) {
            return action;
        }
    }
    qFatal("no Save As entry");
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

// dir_ is the program's directory.
class SaveReportTest : public test::AppTest {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> home_;

    // The report of 山田太郎 as the divination opens it.
    ReportWindow* Divine() {
        test::EnterScreen(window_, {"山田", "太郎", {"3", "5", "", "4", "9", ""}, "", 0, 0});
        window_->RunCommand(Command::Divine);
        const QList<QWidget*> reports = test::OpenWindows("reportWindow");
        return reports.size() == 1 ? qobject_cast<ReportWindow*>(reports[0]) : nullptr;
    }

    static void Edit(ReportWindow* report) {
        auto* editor = report->findChild<QPlainTextEdit*>("reportText");
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, "memo");
    }

    void Prepare() override {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(home_->path()));
        test::CopyReadingFiles(dir_->path());
        OpenMain();
    }

private slots:
    void initTestCase() {
        // The file dialog keeps its state in the user's settings; keep them out of ~/.config.
        QStandardPaths::setTestModeEnabled(true);
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Save As proposes the person's name in the documents folder, or in the home folder when
    // there is none; the next Save As starts where the last one saved.
    void saveAsStartsInTheDocumentsFolder_data() {
        QTest::addColumn<bool>("documents");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }

    void saveAsStartsInTheDocumentsFolder() {
        QFETCH(bool, documents);
        const QString folder = documents ? home_->filePath("Documents") : home_->path();
        QVERIFY(QDir().mkpath(folder));
        ReportWindow* report = Divine();
        QVERIFY(report);
        const QString saved = QDir(folder).filePath(QStringLiteral("山田太郎.txt"));
        files_.answers = {{saved, {}}};
        SaveAsAction(*report)->trigger();
        QCOMPARE(files_.asked.size(), 1);
        QCOMPARE(files_.asked[0].question.start, saved);
        QCOMPARE(FileBytes(saved), report->Text().replace("\n", "\r\n").toUtf8());

        SaveAsAction(*report)->trigger();  // cancelled
        QCOMPARE(files_.asked.size(), 2);
        QCOMPARE(files_.asked[1].question.start, saved);
        QVERIFY(messages_.shown.isEmpty());
    }

    // The CSV export and import ask in the same folder: the documents folder, or the home folder
    // when there is none (a folder that does not exist would end up as the dialog's file name).
    void csvDialogsStartInTheDocumentsFolder_data() { saveAsStartsInTheDocumentsFolder_data(); }

    void csvDialogsStartInTheDocumentsFolder() {
        QFETCH(bool, documents);
        const QString folder = documents ? home_->filePath("Documents") : home_->path();
        QVERIFY(QDir().mkpath(folder));
        test::Find<QAction>(window_, "mnuExportCsv")->trigger();  // cancelled
        test::Find<QAction>(window_, "mnuImportCsv")->trigger();  // cancelled
        QCOMPARE(files_.asked.size(), 2);
        QCOMPARE(files_.asked[0].question.start, QDir(folder).filePath(QStringLiteral("Name.csv")));
        QCOMPARE(files_.asked[1].question.start, folder);
    }

    // Nothing is saved into the program's directory, under any name or through a link: Name.txt,
    // Eman.txt, the reading files, the help file and the programs stay as they are.
    void programDirectoryIsRefused_data() {
        QTest::addColumn<QString>("target");  // relative to the program directory
        QTest::newRow("Name.txt") << "Name.txt";
        QTest::newRow("a reading file") << "総格.txt";
        QTest::newRow("Eman.txt, not there") << "Eman.txt";
        QTest::newRow("a new name") << "山田太郎.txt";
        QTest::newRow("through a link elsewhere") << "link:Name.txt";
        QTest::newRow("through a link to a file not there") << "link:Eman.txt";
        QTest::newRow("through a path with ..") << "dotdot";
    }

    void programDirectoryIsRefused() {
        QFETCH(QString, target);
        ReportWindow* report = Divine();
        QVERIFY(report);
        const QString nameTxt = dir_->filePath("Name.txt");
        QFile name(nameTxt);
        QVERIFY(name.open(QIODevice::WriteOnly));
        name.write(QByteArray(80, ' '));
        name.close();
        const QByteArray before = FileBytes(nameTxt);
        const QStringList files = QDir(dir_->path()).entryList(QDir::Files);
        QString path = dir_->filePath(target);
        if (target.startsWith("link:")) {
            path = home_->filePath("report.txt");
            QVERIFY(QFile::link(dir_->filePath(target.mid(5)), path));
        } else if (target == "dotdot") {
            path = dir_->filePath("../" + QFileInfo(dir_->path()).fileName() + "/Name.txt");
        }
        QVERIFY(!report->SaveTo(path, false));
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(messages_.shown[0].text.contains(QStringLiteral("プログラムが使うファイル")),
                 qPrintable(messages_.shown[0].text));
        QCOMPARE(FileBytes(nameTxt), before);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), files);
        QCOMPARE(FileBytes(dir_->filePath("総格.txt")),
                 FileBytes(QStringLiteral(KIROBU_SOURCE_DIR "/data/総格.txt")));
    }

    // Save As refuses a file in the program's directory in the dialog, which stays open for
    // another choice; the report goes where the user then chooses.
    void saveAsRefusesTheProgramDirectory() {
        ReportWindow* report = Divine();
        QVERIFY(report);
        const QString nameTxt = dir_->filePath("Name.txt");
        const QByteArray before = FileBytes(nameTxt);
        const QStringList files = QDir(dir_->path()).entryList({"*.txt"}, QDir::Files);
        const QString elsewhere = home_->filePath("report.txt");
        files_.answers = {{nameTxt, {}}, {elsewhere, {}}};
        SaveAsAction(*report)->trigger();
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(messages_.shown[0].text.contains(QStringLiteral("プログラムが使うファイル")),
                 qPrintable(messages_.shown[0].text));
        QCOMPARE(QDir(dir_->path()).entryList({"*.txt"}, QDir::Files), files);
        QCOMPARE(FileBytes(nameTxt), before);
        QVERIFY(QFile::exists(elsewhere));
    }

    // The save dialog itself: a refused file keeps it open, before any question about replacing
    // the file; another file closes it.
    void saveDialogStaysOpenOnARefusal() {
        const QString refusedPath = dir_->filePath("Name.txt");
        QStringList asked;
        SaveAsDialog dialog(nullptr, QStringLiteral("t"), dir_->path(), QString(),
                            [&](QWidget*, const QString& path) {
                                asked.append(path);
                                return path == refusedPath;
                            });
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.open();
        dialog.selectFile(refusedPath);
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(asked, QStringList{refusedPath});
        dialog.selectFile(home_->filePath("new.txt"));
        dialog.accept();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int{QDialog::Accepted});
    }

    // Closing asks only for a report edited since it opened or was last saved.
    void closeAsksOnlyAfterAnEdit_data() {
        QTest::addColumn<QString>("edit");  // "", "edit", "edit, undo", "edit, save", "save, edit"
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        const int none = static_cast<int>(MsgAnswer::Ok);
        QTest::newRow("unchanged") << "" << none << false << true;
        QTest::newRow("edited, 保存しない")
            << "edit" << static_cast<int>(MsgAnswer::Discard) << true << true;
        QTest::newRow("edited, キャンセル")
            << "edit" << static_cast<int>(MsgAnswer::Cancel) << true << false;
        QTest::newRow("edit undone") << "edit, undo" << none << false << true;
        QTest::newRow("edited and saved") << "edit, save" << none << false << true;
        QTest::newRow("saved, then edited")
            << "save, edit" << static_cast<int>(MsgAnswer::Cancel) << true << false;
    }

    void closeAsksOnlyAfterAnEdit() {
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QPointer<ReportWindow> report = Divine();
        QVERIFY(report);
        auto* editor = report->findChild<QPlainTextEdit*>("reportText");
        for (const QString& step : edit.split(", ", Qt::SkipEmptyParts)) {
            if (step == "edit") {
                Edit(report);
            } else if (step == "undo") {
                while (editor->document()->isUndoAvailable()) {
                    editor->undo();
                }
            } else {
                QVERIFY(report->SaveTo(home_->filePath("saved.txt"), false));
            }
        }
        messages_.answer = static_cast<MsgAnswer>(answer);
        QCOMPARE(report->close(), closed);
        QCOMPARE(messages_.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(messages_.shown[0].text, QStringLiteral("変更を保存しますか？"));
            QCOMPARE(messages_.shown[0].style, MsgStyle::SaveDiscardCancel);
            QCOMPARE(messages_.shown[0].caption, QStringLiteral("山田　太郎　さん － 占いの結果"));
        }
        if (closed) {
            QTRY_VERIFY(!report);
        } else {
            QVERIFY(report->isVisible());
        }
    }

    // 保存 runs Save As: the window closes once the report is saved, and stays open when the
    // dialog is cancelled.
    void saveAnswerSavesBeforeClosing_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("saved") << true;
        QTest::newRow("dialog cancelled") << false;
    }

    void saveAnswerSavesBeforeClosing() {
        QFETCH(bool, accept);
        QPointer<ReportWindow> report = Divine();
        QVERIFY(report);
        Edit(report);
        const QString expected = report->Text().replace("\n", "\r\n");
        messages_.answer = MsgAnswer::Save;
        const QString saved = home_->filePath(QStringLiteral("山田太郎.txt"));
        if (accept) files_.answers = {{saved, {}}};
        QCOMPARE(report->close(), accept);
        if (accept) {
            QCOMPARE(FileBytes(saved), expected.toUtf8());
            QTRY_VERIFY(!report);
        } else {
            QVERIFY(!QFile::exists(saved));
            QVERIFY(report->isVisible());
        }
    }

    // 終了 leaves an edited report open and asks nothing.
    void exitLeavesAnEditedReportOpen() {
        QPointer<ReportWindow> report = Divine();
        QVERIFY(report);
        Edit(report);
        window_->RunCommand(Command::Exit);
        QTRY_VERIFY(!window_);
        QVERIFY(report && report->isVisible());
        QVERIFY(messages_.shown.isEmpty());
    }
};

QTEST_MAIN(SaveReportTest)
#include "SaveReportTest.moc"
