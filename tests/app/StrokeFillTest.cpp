#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

const QString kKanjiNote = QStringLiteral(
    "表にない文字です。漢字辞書の画数 16 を入れました。数え方は流派によって違うことがあります。");
const QString kRepeatNote = QStringLiteral(
    "表にない文字です。前の文字から求めた画数 7 "
    "を入れました。数え方は流派によって違うことがあります。");

}  // namespace

// The new-entry auto-fill beyond the table: the counts, the mark on a box filled from beyond
// the table, and the setting that turns it off.
class StrokeFillTest : public test::AppTest {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;

    FrmInput* StartNewEntry() {
        if (Start()) window_->RunCommand(Command::NewEntry);
        return window_;
    }

    QAction* Toggle() const { return window_->findChild<QAction*>("mnuOginau"); }

    // A marked box's background differs from that of the window it stands in.
    static bool IsMarked(const QLineEdit* box) {
        return box->palette().color(QPalette::Base) !=
               box->parentWidget()->palette().color(QPalette::Base);
    }

    void Prepare() override {
        settingsDir_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_->path());
    }

private slots:
    void filledBoxIsMarkedUntilTheUserTypes() {
        QVERIFY(StartNewEntry());
        QVERIFY(Toggle()->isChecked());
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

        test::Find<QLineEdit>(window_, "txtS1")->selectAll();
        QTest::keyClicks(test::Find<QLineEdit>(window_, "txtS1"), "17");
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("17"));
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->toolTip(), QString());

        // A later fill with a table count takes the mark away too; browse mode clears them all.
        test::Find<QLineEdit>(window_, "txtMei")->setText(QStringLiteral("佐木"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtM2")->toolTip(), QString());
        test::Find<QLineEdit>(window_, "txtSei")->setText(QStringLiteral("澤"));
        QVERIFY(IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        emit test::Find<QShortcut>(window_, "cancelNewEntry")->activated();
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS1")));
        QVERIFY(messages_.shown.isEmpty());
    }

    void toggleOffFillsFromTheTableAloneAndIsKept() {
        QVERIFY(StartNewEntry());
        Toggle()->trigger();
        QVERIFY(!Toggle()->isChecked());
        test::TypeText(test::Find<QLineEdit>(window_, "txtSei"), QStringLiteral("佐々木"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("7"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS2")->text(), QStringLiteral("0"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS3")->text(), QStringLiteral("4"));
        QVERIFY(!IsMarked(test::Find<QLineEdit>(window_, "txtS2")));

        test::DeleteAllWindows();
        QVERIFY(StartNewEntry());
        QVERIFY(!Toggle()->isChecked());
        Toggle()->trigger();
        test::DeleteAllWindows();
        QVERIFY(StartNewEntry());
        QVERIFY(Toggle()->isChecked());
        QVERIFY(messages_.shown.isEmpty());
    }

    // Without the data file the user is told once; kana and repeat marks are still counted.
    void missingDataFileIsReportedOnce() {
        QVERIFY(StartNewEntry());
        QVERIFY(QFile::remove(dir_->filePath("KanjiStrokes.txt")));
        test::TypeText(test::Find<QLineEdit>(window_, "txtSei"), QStringLiteral("澤が"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS1")->text(), QStringLiteral("0"));
        QCOMPARE(test::Find<QLineEdit>(window_, "txtS2")->text(), QStringLiteral("5"));
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(messages_.shown[0].text.contains(dir_->filePath("KanjiStrokes.txt")),
                 qPrintable(messages_.shown[0].text));
        QVERIFY(messages_.shown[0].text.contains(QStringLiteral("見つかりません")));
        test::TypeText(test::Find<QLineEdit>(window_, "txtMei"), QStringLiteral("齋"));
        QCOMPARE(messages_.shown.size(), 1);
    }
};

QTEST_MAIN(StrokeFillTest)
#include "StrokeFillTest.moc"
