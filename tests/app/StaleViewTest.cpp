// SPDX-License-Identifier: GPL-3.0-or-later
// The window beside other programs that change Name.txt: its moves and writes start from the
// file as it is, and a deletion removes only the record the window shows.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"
#include "namedb/NameFile.h"

namespace kirobu {
namespace {

NameRecord Person(int k) {
    return {"人", "名", {static_cast<std::int16_t>(k % 24 + 1), 0, 0, 4, 0, 0},
            1,    1,    "メモ" + std::to_string(k)};
}

}  // namespace

class StaleViewTest : public test::AppTest {
    Q_OBJECT

    std::string Dir() const { return test::DirWithSlash(dir_->path()); }
    QString Label() const { return test::Find<QLabel>(window_, "lblPosition")->text(); }
    QString Memo() const { return test::ReadScreen(window_).memo; }

    // Another program adds the people k..
    void OthersAdd(std::initializer_list<int> people) {
        for (int k : people) {
            QVERIFY(AddRecord(Dir(), Person(k)).status.ok());
        }
    }

    void StartWith(int count) {
        for (int k = 1; k <= count; ++k) {
            QVERIFY(AddRecord(Dir(), Person(k)).status.ok());
        }
        QVERIFY(Start());
    }

private slots:
    // Records another program added are reachable, the label tells the real count, and the
    // window's own add goes after them instead of over them.
    void movesAndAddsSeeOtherWriters() {
        StartWith(3);
        QCOMPARE(Label(), QStringLiteral("1/3"));
        OthersAdd({4, 5});
        window_->RunCommand(Command::Last);
        QCOMPARE(Label(), QStringLiteral("5/5"));
        QCOMPARE(Memo(), QStringLiteral("メモ5"));

        window_->RunCommand(Command::NewEntry);
        test::EnterScreen(window_, {"新人", "名", {"5", "", "", "4", "", ""}, "窓", 0, 0});
        OthersAdd({6});
        window_->RunCommand(Command::Add);
        QVERIFY(messages_.shown.isEmpty());
        QCOMPARE(Label(), QStringLiteral("7/7"));
        QCOMPARE(CountRecords(Dir()).count, 7);
        QCOMPARE(QString::fromStdString(ReadRecord(Dir(), 6).record.備考).trimmed(),
                 QStringLiteral("メモ6"));

        // Others deleted records past the one shown: next comes back to the last one there is.
        QVERIFY(DeleteRecord(Dir(), 7).status.ok());
        QVERIFY(DeleteRecord(Dir(), 6).status.ok());
        window_->RunCommand(Command::Next);
        QVERIFY(messages_.shown.isEmpty());
        QCOMPARE(Label(), QStringLiteral("5/5"));
        QCOMPARE(Memo(), QStringLiteral("メモ5"));
    }

    // The record on screen was changed or removed by another program: the deletion is refused,
    // nothing is written, and the window shows the database as it is now.
    void deleteRefusesARecordThatIsNoLongerThere() {
        StartWith(3);
        window_->RunCommand(Command::Next);
        QCOMPARE(Memo(), QStringLiteral("メモ2"));
        QVERIFY(DeleteRecord(Dir(), 1).status.ok());
        QFile file(QString::fromStdString(Dir() + "Name.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        window_->RunCommand(Command::Delete);
        QCOMPARE(messages_.shown.size(), 2);  // the confirmation, then the refusal
        QVERIFY2(messages_.shown[1].text.contains(QStringLiteral("他のプログラムによって変更")),
                 qPrintable(messages_.shown[1].text));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(Label(), QStringLiteral("2/2"));
        QCOMPARE(Memo(), QStringLiteral("メモ3"));

        // Now the window shows what is there, so the deletion goes through.
        messages_.shown.clear();
        window_->RunCommand(Command::Delete);
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(Label(), QStringLiteral("1/1"));
        QCOMPARE(Memo(), QStringLiteral("メモ2"));
    }

    // A full database (sparse, 32767 records) deletes its first record like a small one.
    void aFullDatabaseDeletesItsFirstRecord() {
        StartWith(2);
        test::DeleteAllWindows();
        std::filesystem::resize_file(Dir() + "Name.txt",
                                     std::uintmax_t{kMaxRecordCount} * kNameRecordSize);
        QVERIFY(Start());
        QCOMPARE(Label(), QStringLiteral("1/32767"));
        window_->RunCommand(Command::Delete);
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(Label(), QStringLiteral("1/32766"));
        QCOMPARE(Memo(), QStringLiteral("メモ2"));
        window_->RunCommand(Command::Last);
        QCOMPARE(Label(), QStringLiteral("32766/32766"));
    }
};

}  // namespace kirobu

QTEST_MAIN(kirobu::StaleViewTest)
#include "StaleViewTest.moc"
