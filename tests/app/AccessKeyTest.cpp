// SPDX-License-Identifier: GPL-3.0-or-later
// Access keys in every window: each menu entry and each control's caption has a letter that no
// other entry of its menu or control of its window uses, so that the letter runs it instead of
// only moving the highlight or the focus.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>

#include "AppTest.h"
#include "app/CandidateWindow.h"
#include "app/FrmList.h"
#include "app/GoToNumberDialog.h"
#include "app/MessageBoxes.h"
#include "namedb/NameFile.h"

using namespace kirobu;

namespace {

// The letter after a single '&' of a caption, upper-cased; a null QChar when there is none.
QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i;  // "&&" is an ampersand
    }
    return {};
}

// Adds a problem for each caption without a letter and for each letter used twice, except the
// letters in `shared`.
void CheckCaptions(const QString& where, const QStringList& captions, const QString& shared,
                   QStringList& problems) {
    QHash<QChar, QString> owner;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (key.isNull()) {
            problems << QStringLiteral("%1: 「%2」 has no access key").arg(where, caption);
        } else if (owner.contains(key) && !shared.contains(key)) {
            problems << QStringLiteral("%1: 「%2」 and 「%3」 share %4")
                            .arg(where, owner[key], caption, QString(key));
        }
        owner.insert(key, caption);
    }
}

// Every menu of the window's menu bar, entries disabled or not (the menu counts them all), and
// the window's own captions: the menu titles, the visible buttons and the labels of a field.
QStringList AccessKeyProblems(QWidget* window, const QString& shared = QString()) {
    QStringList problems;
    QStringList captions;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            entries << action->text();
            if (action->menu()) walk(action->menu());
        }
        CheckCaptions(menu->title(), entries, QString(), problems);
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            captions << title->text();
            if (title->menu()) walk(title->menu());
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) captions << button->text();
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy()) captions << label->text();
    }
    CheckCaptions(window->objectName(), captions, shared, problems);
    return problems;
}

}  // namespace

class AccessKeyTest : public test::AppTest {
    Q_OBJECT

private:
    void Prepare() override {
        test::CopyReadingFiles(dir_->path());
        QVERIFY(AddRecord(test::DirWithSlash(dir_->path()),
                          {"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, ""})
                    .status.ok());
        QVERIFY(Start());
    }

private slots:
    void everyWindowHasOneLetterPerEntry_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"main, browse", "main, new entry", "report", "list",
                                   "candidates", "save question", "go-to number"}) {
            QTest::newRow(window) << QString::fromLatin1(window);
        }
    }

    void everyWindowHasOneLetterPerEntry() {
        QFETCH(QString, window);
        QWidget* shown = window_;
        // 年齢(&A) and 追加(&A) are both the fixed captions of new-entry mode.
        QString shared;
        std::unique_ptr<QWidget> owned;
        if (window == "main, new entry") {
            window_->RunCommand(Command::NewEntry);
            shared = QStringLiteral("A");
        } else if (window == "report") {
            window_->RunCommand(Command::Divine);
            const QList<QWidget*> reports = test::OpenWindows("reportWindow");
            QCOMPARE(reports.size(), 1);
            shown = reports[0];
        } else if (window == "list") {
            test::Find<QAction>(window_, "mnuList")->trigger();
            shown = test::Find<FrmList>(window_, "frmList");
        } else if (window == "candidates") {
            owned = std::make_unique<CandidateWindow>(std::make_shared<const CandidateSet>(),
                                                      AvoidList{}, CandidateHost{}, nullptr);
            owned->show();
            shown = owned.get();
        } else if (window == "go-to number") {
            owned = std::make_unique<GoToNumberDialog>(1, 1, nullptr);
            owned->show();
            shown = owned.get();
        } else if (window == "save question") {
            owned = MakeSaveQuestion(nullptr, QStringLiteral("変更を保存しますか？"),
                                     QStringLiteral("t"));
            owned->show();
            shown = owned.get();
        }
        const QStringList problems = AccessKeyProblems(shown, shared);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The letters run their entries: Alt+C, I adds the typed person in new-entry mode.
    void altCThenIAddsTheNewEntry() {
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->RunCommand(Command::NewEntry);
        test::EnterScreen(window_, {"鈴木", "花子", {"13", "4", "", "7", "3", ""}, "", 1, 0});
        QTest::keyClick(test::Find<QLineEdit>(window_, "txtSei"), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I);
        QTRY_COMPARE(CountRecords(test::DirWithSlash(dir_->path())).count, 2);
        QVERIFY(!window_->IsNewEntry());
        QVERIFY(messages_.shown.isEmpty());
    }
};

QTEST_MAIN(AccessKeyTest)
#include "AccessKeyTest.moc"
