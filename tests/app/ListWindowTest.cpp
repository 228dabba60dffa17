// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"
#include "app/FrmList.h"
#include "app/RecordListModel.h"
#include "namedb/NameRecord.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

namespace {

// Gives the bytes of one record as the database file holds them. value() takes the encoding as
// successful, so a fixture must have fields that can be encoded.
QByteArray Encoded(const NameRecord& record) {
    return QByteArray::fromStdString(EncodeNameRecord(record).value());
}

// Record numbers are positions counted from 1, so these are records 1, 2 and 3. The tests lean on
// their differences: 田 is in the family names of 1 and 3 but not in the kana of 2, the memo of 1
// is half-width kana with a second line, and a stroke count of 0 stands for an empty box.
const QList<NameRecord> kPeople{
    {"山田", "太郎", {3, 5, 0, 4, 9, 0}, 1, 1, "ﾃﾆｽ部\r\n二行目"},
    {"ヤマダ", "花子", {0, 0, 0, 7, 3, 0}, 2, 2, ""},
    {"田中", "一", {5, 4, 0, 1, 0, 0}, 1, 2, "郎党"},
};

// Replaces the whole file, so a person's place in the list becomes the record number and a shorter
// list shrinks the file. The QFile closes when the function returns, so the bytes are written out
// before the caller lets a window read them.
void WriteDatabase(const QTemporaryDir& dir, const QList<NameRecord>& people) {
    QFile file(dir.filePath("Name.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const NameRecord& person : people) file.write(Encoded(person));
}

// The label gives the total first and the rows shown second: 3 件中 2 件 means two of three records.
QString CountText(const FrmList& list) {
    return list.findChild<QLabel*>("lblCount")->text();
}

QString PositionText(const FrmInput* window) {
    return test::Find<QLabel>(window, "lblPosition")->text();
}

// Opens the list through its menu entry, as Ctrl+F does.
FrmList* OpenList(FrmInput* window) {
    // trigger() does nothing on a disabled entry, and mnuList is disabled in new-entry mode, so
    // the window has to be in browse mode here.
    test::Find<QAction>(window, "mnuList")->trigger();
    return test::Find<FrmList>(window, "frmList");
}

}  // namespace

// The program directory holds kPeople.
class ListWindowTest : public test::AppTest {
    Q_OBJECT

private:
    // Stays null in tests that open the list from the main window, since OpenList hands out a
    // pointer to a window that is not owned here.
    std::unique_ptr<FrmList> list_;

    // A list window of its own over the database, loaded.
    FrmList& LoadedList() {
        // A second call in the same test destroys the earlier list, so a reference or model
        // pointer taken from it must not be used afterwards.
        list_ = std::make_unique<FrmList>(test::DirWithSlash(dir_->path()), messages_, nullptr);
        // QVERIFY leaves the function with a plain return, which does not compile in one that
        // returns a reference, so a failed load ends the program instead.
        if (!list_->Reload()) qFatal("the list did not load");
        return *list_;
    }

    void Prepare() override { WriteDatabase(*dir_, kPeople); }
    // Destroys the list between tests so that none of them sees the window of the one before; a
    // null list_ is fine.
    void TidyUp() override { list_.reset(); }

private slots:
    void ShowsEveryRecordWithItsFields() {
        FrmList& list = LoadedList();
        const RecordListModel* model = list.Model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(CountText(list), QStringLiteral("3 件中 3 件"));
        // Record 1 as displayed: the number comes first, stroke counts of 0 turn into empty cells,
        // the codes 1 and 1 into 男 and 成人, and the memo stops at its line break, so 二行目 is not
        // expected.
        const QStringList first{"1", "山田", "太郎", "3",  "5",    "",
                                "4", "9",    "",     "男", "成人", "ﾃﾆｽ部"};
        // The loop follows the model's column count while the expected texts are twelve, so a
        // column added to the model needs its text added to first as well.
        for (int c = 0; c < model->columnCount(); ++c) {
            QCOMPARE(model->index(0, c).data().toString(), first[c]);
        }
    }

    void SearchNarrowsAsTheUserTypesAndEnterChoosesTheRow() {
        FrmList& list = LoadedList();
        list.show();
        QSignalSpy chosen(&list, &FrmList::RecordChosen);
        auto* search = list.findChild<QLineEdit*>("txtSearch");
        // 田 is in 山田 and 田中, which leaves records 1 and 3. The next letter makes the search 田中 and
        // leaves record 3 alone.
        test::TypeText(search, QStringLiteral("田"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 2 件"));
        test::TypeText(search, QStringLiteral("中"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        // The signal carries the record number, not the row: the match is in row 0 and the value
        // is 3. takeFirst() also empties the spy, so the later steps read their own signal.
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 3);

        // Half-width kana, a full-width space and the start of the given name still find ヤマダ 花子.
        // Setting the text from the program filters just as typing does.
        search->setText(QStringLiteral("ﾔﾏﾀﾞ　花"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 2);

        // The memo is searched too, and without regard to kana width: full-width テニス finds ﾃﾆｽ部 in
        // record 1.
        search->setText(QStringLiteral("テニス"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        auto* table = list.findChild<QTableView*>("grdList");
        // Key_Enter is the keypad's key and Key_Return the main one. The table has to choose its
        // row on this one as the search box does on the other.
        QTest::keyClick(table, Qt::Key_Enter);
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 1);
    }

    // Alt with a letter that no access key takes neither types into the search nor moves the
    // table's current row by its keyboard search.
    void AltLettersWithoutTargetChangeNothing() {
        FrmList& list = LoadedList();
        list.show();
        auto* search = list.findChild<QLineEdit*>("txtSearch");
        auto* table = list.findChild<QTableView*>("grdList");
        // Gives the table a known current row, so a jump by its keyboard search would show in the
        // last check.
        table->selectRow(0);
        for (QWidget* widget : std::initializer_list<QWidget*>{search, table}) {
            widget->setFocus();
            for (const char letter : {'b', 'q', 'y', 'z'}) {
                QTest::keyClick(widget, letter, Qt::AltModifier);
            }
        }
        QCOMPARE(search->text(), QString());
        QCOMPARE(CountText(list), QStringLiteral("3 件中 3 件"));
        QCOMPARE(table->currentIndex().row(), 0);
    }

    // Numbers sort numerically, names in the Japanese collation (kana of both scripts together,
    // kanji in the dictionary's order, not by code point); the current row stays on its person.
    void SortsByAnyColumnAndKeepsTheCurrentRow() {
        // Numbered 1 to 4 in this order, with first stroke counts 13, 4, 24 and 2.
        WriteDatabase(*dir_, {{"井上", "一", {13, 0, 0, 1, 0, 0}, 1, 1, ""},
                              {"伊藤", "二", {4, 0, 0, 1, 0, 0}, 1, 1, ""},
                              {"いとう", "三", {24, 0, 0, 1, 0, 0}, 1, 1, ""},
                              {"アベ", "四", {2, 0, 0, 1, 0, 0}, 1, 1, ""}});
        FrmList& list = LoadedList();
        list.show();
        RecordListModel* model = list.Model();
        auto* table = list.findChild<QTableView*>("grdList");
        // Reads the record numbers from the top row down. It asks the model at the moment of the
        // call, so the same lambda serves after every sort.
        const auto order = [model] {
            QList<int> numbers;
            for (int row = 0; row < model->rowCount(); ++row)
                numbers.append(model->RecordNumber(row));
            return numbers;
        };
        table->selectRow(1);  // 伊藤
        table->sortByColumn(RecordListModel::kStroke1, Qt::AscendingOrder);
        // The counts in order are 2, 4, 13, 24, hence records 4, 2, 1, 3. Sorted as text they
        // would run 13, 2, 24, 4 and give 1, 4, 3, 2.
        QCOMPARE(order(), (QList<int>{4, 2, 1, 3}));
        QCOMPARE(model->RecordNumber(table->currentIndex().row()), 2);
        table->sortByColumn(RecordListModel::kSei, Qt::AscendingOrder);
        // The readings run アベ, いとう, 伊藤, 井上. By code point hiragana would come before katakana and
        // 井 before 伊, which would give 3, 4, 1, 2.
        QCOMPARE(order(), (QList<int>{4, 3, 2, 1}));
        // Record 2 was in row 1 before this sort and is in row 2 after it, so the current index
        // has to move with the person.
        QCOMPARE(model->RecordNumber(table->currentIndex().row()), 2);
        // Following the person must not leave the old row selected beside the new one.
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QTest::keyClick(table, Qt::Key_Return);
        table->sortByColumn(RecordListModel::kNumber, Qt::DescendingOrder);
        QCOMPARE(order(), (QList<int>{4, 3, 2, 1}));
    }

    // 閉じる, Esc and Ctrl+W each close the window, wherever the focus is in it.
    void ClosesByButtonEscapeAndCtrlW_data() {
        QTest::addColumn<int>("way");  // 0 the button, 1 Esc in the search, 2 Ctrl+W in the table
        QTest::newRow("閉じる") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Ctrl+W") << 2;
    }

    void ClosesByButtonEscapeAndCtrlW() {
        QFETCH(int, way);
        FrmList& list = LoadedList();
        list.show();
        // Access keys and shortcuts are delivered to the active window, so the keys below would be
        // lost if they were sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&list));
        if (way == 0) {
            QTest::keyClick(test::Find<QLineEdit>(&list, "txtSearch"), Qt::Key_C, Qt::AltModifier);
        } else if (way == 1) {
            QTest::keyClick(test::Find<QLineEdit>(&list, "txtSearch"), Qt::Key_Escape);
        } else {
            QTest::keyClick(test::Find<QTableView>(&list, "grdList"), Qt::Key_W,
                            Qt::ControlModifier);
        }
        // A button's access key clicks it after a short press animation.
        QTRY_VERIFY(!list.isVisible());
    }

    void FollowsChangesMadeByAnotherProgram() {
        FrmList& list = LoadedList();
        // The file shrinks from three records to one, so nothing read before can be kept: the
        // person who was record 3 is now record 1.
        WriteDatabase(*dir_, {kPeople[2]});
        list.RefreshIfChanged();
        QCOMPARE(CountText(list), QStringLiteral("1 件中 1 件"));
        QCOMPARE(list.Model()->index(0, RecordListModel::kSei).data().toString(), "田中");
        QVERIFY(messages_.shown.isEmpty());
    }

    // A file that only grew by whole records gives its new records alone: record 2, rewritten in
    // place meanwhile (which no program of ours does), keeps what was read of it.
    void AnAddElsewhereReadsOnlyTheNewRecords() {
        FrmList& list = LoadedList();
        auto* search = list.findChild<QLineEdit*>("txtSearch");
        search->setText(QStringLiteral("山田"));
        QCOMPARE(CountText(list), QStringLiteral("3 件中 1 件"));
        auto* table = list.findChild<QTableView*>("grdList");
        table->selectRow(0);

        QList<NameRecord> people = kPeople;
        // If record 2 were read again it would now match the search 山田, and the count would be 3
        // of 4. The expected 2 of 4 are records 1 and 4.
        people[1].姓 = "山田";
        people.append({"山田", "花子", {3, 5, 0, 7, 3, 0}, 2, 2, ""});
        WriteDatabase(*dir_, people);
        list.RefreshIfChanged();
        QCOMPARE(CountText(list), QStringLiteral("4 件中 2 件"));
        QCOMPARE(list.Model()->RecordNumber(1), 4);
        QCOMPARE(list.Model()->RecordNumber(table->currentIndex().row()), 1);

        // In another order the new record takes its place in it.
        table->sortByColumn(RecordListModel::kNumber, Qt::DescendingOrder);
        // The rows are now records 4 and 1, with record 1 current. The next add puts record 5 on
        // top and pushes record 1 down to row 2, where it has to stay current.
        list.SelectRecord(1);
        people.append({"山田", "一", {3, 5, 0, 1, 0, 0}, 1, 1, ""});
        WriteDatabase(*dir_, people);
        list.RefreshIfChanged();
        QCOMPARE(CountText(list), QStringLiteral("5 件中 3 件"));
        QCOMPARE(list.Model()->RecordNumber(0), 5);
        QCOMPARE(list.Model()->RecordNumber(table->currentIndex().row()), 1);
        QVERIFY(messages_.shown.isEmpty());
    }

    void ChoosingARowShowsThatPersonInTheMainWindow() {
        FrmInput* window = Start();
        QVERIFY(window);
        FrmList* list = OpenList(window);
        QVERIFY(list->isVisible());
        auto* search = test::Find<QLineEdit>(list, "txtSearch");
        test::TypeText(search, QStringLiteral("田中"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(PositionText(window), QStringLiteral("3/3"));
        // The field shows the stored name with its padding: 田中 takes four bytes and two blanks
        // fill it up to six.
        QCOMPARE(test::ReadScreen(window).sei, QStringLiteral("田中  "));
        QVERIFY(messages_.shown.isEmpty());

        // In new-entry mode the list cannot replace the entry being typed.
        window->RunCommand(Command::NewEntry);
        QVERIFY(!test::Find<QAction>(window, "mnuList")->isEnabled());
        // The list window opened earlier is still there although its menu entry is now disabled,
        // so a choice can still arrive. The main window answers with one message and stays in
        // new-entry mode.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(window->IsNewEntry());
    }

    void TheListFollowsAddsAndDeletesOfEveryProgram() {
        FrmInput* window = Start();
        FrmList* list = OpenList(window);
        QCOMPARE(CountText(*list), QStringLiteral("3 件中 3 件"));

        window->RunCommand(Command::NewEntry);
        test::EnterScreen(window, {"鈴木", "花", {"13", "4", "", "7", "", ""}, "", 1, 0});
        window->RunCommand(Command::Add);
        QCOMPARE(CountText(*list), QStringLiteral("4 件中 4 件"));

        // Deleting record 1 moves the others up by one, which is why ヤマダ, formerly record 2, is
        // expected in row 0.
        window->RunCommand(Command::First);
        window->RunCommand(Command::Delete);
        QCOMPARE(CountText(*list), QStringLiteral("3 件中 3 件"));
        QCOMPARE(list->Model()->index(0, RecordListModel::kSei).data().toString(), "ヤマダ");

        // Another program replaces the file; the next move takes the count from the file.
        WriteDatabase(*dir_, {kPeople[0]});
        // The test does not call RefreshIfChanged here: the list has to learn of the new file
        // through the main window's own move.
        window->RunCommand(Command::Last);
        QCOMPARE(CountText(*list), QStringLiteral("1 件中 1 件"));
        QCOMPARE(messages_.shown.size(), 1);  // the delete's confirmation alone
    }

    void GoToANumberWithinTheDatabaseOnly() {
        FrmInput* window = Start();
        const struct {
            int number;
            bool moves;
            QString label;
        } cases[] = {{2, true, "2/3"}, {0, false, "2/3"}, {4, false, "2/3"}, {3, true, "3/3"}};
        for (const auto& c : cases) {
            messages_.shown.clear();
            QCOMPARE(window->GoToRecord(c.number), c.moves);
            QCOMPARE(PositionText(window), c.label);
            if (!c.moves) {
                QCOMPARE(messages_.shown.size(), 1);
                QCOMPARE(messages_.shown[0].text, QStringLiteral("番号は1から3までです。"));
            }
        }
    }

    // Ctrl+G takes the number as typed, full-width digits too; a number outside the database,
    // however large, is refused with the browser's message and the record stays.
    void GoToDialogRefusesWhatIsOutsideTheDatabase() {
        // Six records, so the valid numbers are 1 to 6. The cases below run in order on one
        // window, and a refused one keeps the position the case before it reached.
        WriteDatabase(*dir_, kPeople + kPeople);
        FrmInput* window = Start();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const struct {
            const char* typed;
            QString label;
            bool refused;
        } cases[] = {{"40000", "1/6", true},
                     {"０", "1/6", true},
                     {"５", "5/6", false},
                     {"99999999999", "5/6", true},
                     {"3", "3/6", false}};
        for (const auto& c : cases) {
            messages_.shown.clear();
            window->activateWindow();  // back from the last dialog
            QVERIFY(QTest::qWaitForWindowActive(window));
            auto* field = test::Find<QLineEdit>(window, "txtSei");
            field->setFocus();
            // The dialog is modal: its answer is typed from the event loop it runs.
            QTimer::singleShot(0, [typed = QString::fromUtf8(c.typed)] {
                QWidget* dialog = QApplication::activeModalWidget();
                // Without a dialog the lambda types nothing, and the checks after the key press
                // report the case.
                if (!dialog) return;
                auto* number = test::Find<QLineEdit>(dialog, "txtNumber");
                // Selects whatever the field holds, so the typed number replaces it rather than
                // being added to it.
                number->selectAll();
                test::TypeText(number, typed + QStringLiteral("x-"));  // letters are not taken
                QTest::keyClick(number, Qt::Key_Return);
            });
            // The dialog runs inside this call, so it returns when the dialog is closed, and the
            // position and messages can be checked at once. The timer has to be set before it for
            // the same reason.
            QTest::keyClick(field, Qt::Key_G, Qt::ControlModifier);
            QCOMPARE(PositionText(window), c.label);
            QCOMPARE(messages_.shown.size(), c.refused ? 1 : 0);
            if (c.refused) {
                QCOMPARE(messages_.shown[0].text, QStringLiteral("番号は1から6までです。"));
            }
        }
    }

    void ImportFromTheWindowUpdatesTheCount() {
        QFile csv(dir_->filePath("in.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(
            "姓,名,画数1,画数2,画数3,画数4,画数5,画数6,性別,年齢,備考\r\n"
            "鈴木,花,13,4,,7,,,女,成人,\r\n");
        // Closed before the import opens the file by name, so that all of its bytes are on disk.
        csv.close();
        FrmInput* window = Start();
        // Answers the file dialog in advance; the import would otherwise have no file name to
        // read.
        files_.answers = {{csv.fileName(), {}}};
        test::Find<QAction>(window, "mnuImportCsv")->trigger();
        QCOMPARE(files_.asked.size(), 1);
        QVERIFY(!files_.asked[0].save);
        // The imported record is added as the fourth while the window stays on the first.
        QCOMPARE(PositionText(window), QStringLiteral("1/4"));
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].text, QStringLiteral("1 件のデータを読み込みました。"));
        QCOMPARE(messages_.shown[0].style, MsgStyle::Information);
    }
};

// Runs the private slots as tests. The class with Q_OBJECT is defined in this source, so the moc
// output has to be included after it, or the link fails.
QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
