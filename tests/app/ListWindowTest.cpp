#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "app/FrmList.h"
#include "app/RecordListModel.h"
#include "namedb/NameRecord.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

QByteArray Encoded(const NameRecord& record) {
    return QByteArray::fromStdString(EncodeNameRecord(record).bytes);
}

const QList<NameRecord> kPeople{
    {"山田", "太郎", 3, 5, 0, 4, 9, 0, 1, 1, "ﾃﾆｽ部\r\n二行目"},
    {"ヤマダ", "花子", 0, 0, 0, 7, 3, 0, 2, 2, ""},
    {"田中", "一", 5, 4, 0, 1, 0, 0, 1, 2, "郎党"},
};

void WriteDatabase(const QTemporaryDir& dir, const QList<NameRecord>& people) {
    QFile file(dir.filePath("Name.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const NameRecord& person : people) file.write(Encoded(person));
}

QString CountText(const FrmList& list) {
    return list.findChild<QLabel*>("lblCount")->text();
}

}  // namespace

class ListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsEveryRecordWithItsFields() {
        QTemporaryDir dir;
        WriteDatabase(dir, kPeople);
        RecordingMessages messages;
        FrmList list(test::DirWithSlash(dir.path()), messages, nullptr);
        QVERIFY(list.Reload());
        const RecordListModel* model = list.Model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(CountText(list), QStringLiteral("3 件中 3 件"));
        const QStringList first{"1", "山田", "太郎", "3",  "5",    "0",
                                "4", "9",    "0",    "男", "成人", "ﾃﾆｽ部"};
        for (int c = 0; c < model->columnCount(); ++c) {
            QCOMPARE(model->index(0, c).data().toString(), first[c]);
        }
    }

    void SearchNarrowsAsTheUserTypesAndEnterChoosesTheRow() {
        QTemporaryDir dir;
        WriteDatabase(dir, kPeople);
        RecordingMessages messages;
        FrmList list(test::DirWithSlash(dir.path()), messages, nullptr);
        QVERIFY(list.Reload());
        list.show();
        QSignalSpy chosen(&list, &FrmList::RecordChosen);
        auto* search = list.findChild<QLineEdit*>("txtSearch");
        test::TypeText(search, QStringLiteral("田"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 2 件"));
        test::TypeText(search, QStringLiteral("中"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 3);

        search->setText(QStringLiteral("ﾔﾏﾀﾞ　花"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 2);

        search->setText(QStringLiteral("テニス"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        auto* table = list.findChild<QTableView*>("grdList");
        QTest::keyClick(table, Qt::Key_Enter);
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 1);
    }

    void SortsByAnyColumn() {
        QTemporaryDir dir;
        WriteDatabase(dir, kPeople);
        RecordingMessages messages;
        FrmList list(test::DirWithSlash(dir.path()), messages, nullptr);
        QVERIFY(list.Reload());
        RecordListModel* model = list.Model();
        model->sort(RecordListModel::kStroke1 + 3, Qt::DescendingOrder);  // 画数4
        QCOMPARE(model->RecordNumber(0), 2);
        QCOMPARE(model->RecordNumber(2), 3);
        model->sort(RecordListModel::kNumber, Qt::DescendingOrder);
        QCOMPARE(model->RecordNumber(0), 3);
    }

    void FollowsChangesMadeByAnotherProgram() {
        QTemporaryDir dir;
        WriteDatabase(dir, kPeople);
        RecordingMessages messages;
        FrmList list(test::DirWithSlash(dir.path()), messages, nullptr);
        QVERIFY(list.Reload());
        WriteDatabase(dir, {kPeople[2]});
        list.RefreshIfChanged();
        QCOMPARE(CountText(list), QStringLiteral("1 件中 1 件"));
        QCOMPARE(list.Model()->index(0, RecordListModel::kSei).data().toString(), "田中");
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
