// SPDX-License-Identifier: GPL-3.0-or-later
#include <sched.h>
#include <sys/mount.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

#include "AppTest.h"
#include "app/FrmInput.h"
#include "app/ReportWindow.h"
#include "app/Startup.h"
#include "namedb/NameRecord.h"

using namespace kirobu;
using kirobu::test::Find;
using kirobu::test::RecordingMessages;
using kirobu::test::ScreenState;

namespace {

const QString kFixturePath = QStringLiteral(KIROBU_TEST_DATA_DIR "/namedb/Name.txt");

// Without the fixture the expected values are unknown, so the program ends at once instead of
// comparing against empty bytes.
QByteArray FixtureBytes() {
    QFile file(kFixturePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the Name.txt fixture");
    }
    return file.readAll();
}

// Record k of a generated database: 人k, 名, S1 = k, M1 = 4, memo メモk, sex alternating.
QByteArray PersonBytes(int k) {
    NameRecord record;
    record.姓 = "人" + std::to_string(k);
    record.名 = "名";
    record.strokes[kirobu::kS1] = static_cast<std::int16_t>(k);
    record.strokes[kirobu::kM1] = 4;
    record.備考 = "メモ" + std::to_string(k);
    // Codes are stored from 1, while the combos count from 0. For k = 1 the code is 2 and the
    // window shows index 1; for k = 2 the code is 1 and the index is 0. PersonScreen() therefore
    // expects k % 2.
    record.性別 = static_cast<std::int16_t>(k % 2 + 1);
    record.年齢 = 1;
    return QByteArray::fromStdString(EncodeNameRecord(record).value());
}

// Records follow one another without a separator, so the result is a complete Name.txt. An empty
// list gives the empty database.
QByteArray People(const QList<int>& numbers) {
    QByteArray bytes;
    for (int k : numbers) {
        bytes += PersonBytes(k);
    }
    return bytes;
}

QList<int> OneTo(int count) {
    QList<int> numbers;
    for (int k = 1; k <= count; ++k) {
        numbers.append(k);
    }
    return numbers;
}

// Record k as the window shows it.
ScreenState PersonScreen(int k) {
    // Names come back with the blanks that fill their six bytes. 人1 takes 2 + 1 bytes and is
    // followed by three blanks, 名 takes 2 and is followed by four. This holds for single-digit k.
    // A stroke count of 0 is shown as an empty box.
    return {QStringLiteral("人%1   ").arg(k),
            QStringLiteral("名    "),
            {QString::number(k), "", "", "4", "", ""},
            QStringLiteral("メモ%1").arg(k),
            k % 2,
            0};
}

// The combos are parameters because moving to a blank record leaves them as they were, whereas a
// new entry sets them to -1.
ScreenState BlankScreen(int sex, int age) {
    return {"", "", {"", "", "", "", "", ""}, "", sex, age};
}

}  // namespace

// A test first writes the Name.txt it needs and then calls Start(), which opens the main window on
// it. Commands go through RunCommand(), and afterwards the test compares the screen, the position
// label, the recorded messages and the bytes of the file.
class DatabaseCommandsTest : public test::AppTest {
    Q_OBJECT

private:
    QString mounted_;  // a read-only bind mount to undo

    QString NamePath() const { return dir_->filePath("Name.txt"); }

    // The file is closed when the function returns, so the bytes are on disk before the window
    // starts.
    void WriteNameTxt(const QByteArray& bytes) {
        QFile file(NamePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The placeholder text makes a file that cannot be opened differ from an empty one. An empty
    // result would equal People({}) and let a lost file pass as an empty database.
    QByteArray NameTxt() const {
        QFile file(NamePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    ScreenState Screen() const { return test::ReadScreen(window_); }
    void Enter(const ScreenState& screen) { test::EnterScreen(window_, screen); }
    QLabel* PositionLabel() const { return Find<QLabel>(window_, "lblPosition"); }
    QString Label() const { return PositionLabel()->text(); }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(window_, name); }

    // Expects exactly one message since the list was last cleared. A test that has already caused
    // messages must empty messages_.shown before the command it checks.
    void CheckOneMessage(const QString& contains, const QString& caption) {
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(messages_.shown[0].text.contains(contains), qPrintable(messages_.shown[0].text));
        QCOMPARE(messages_.shown[0].caption, caption);
        QCOMPARE(messages_.shown[0].style, MsgStyle::Exclamation);
    }

    // Makes the program directory read-only through a bind mount in a mount namespace of this
    // test process alone; false when the system does not allow it.
    bool MountReadOnly() {
        const QByteArray path = QFile::encodeName(dir_->path());
        // The private, recursive remount of / keeps the mounts made here from spreading to the
        // rest of the system. The directory is then bound onto itself, because only a mount point
        // can be given its own read-only flag.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
            return false;
        }
        // Noted before the remount, so TidyUp() also removes the bind mount when the next step
        // fails.
        mounted_ = dir_->path();
        // Read-only needs this second call: Linux ignores the flag on the call that creates a bind
        // mount.
        return mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                     nullptr) == 0;
    }

    // The mount has to go before the temporary directory can be deleted. Clearing the path keeps a
    // later test from unmounting it a second time.
    void TidyUp() override {
        if (!mounted_.isEmpty()) {
            umount2(QFile::encodeName(mounted_).constData(), 0);
            mounted_.clear();
        }
    }

private slots:
    // The fixture was written byte by byte; every field comes back as stored, record 3's strokes
    // (258 and -2) too. A sex or age code other than 1 and 2 leaves the combo as the record
    // before set it.
    void fixtureReadsBackExactly() {
        WriteNameTxt(FixtureBytes());
        QVERIFY(Start());
        // The names include their filling blanks. In the third record 258 does not fit in one byte
        // and -2 is negative, so the counts have to be read as signed 16-bit numbers.
        const ScreenState records[] = {
            ScreenState{"山田  ", "太郎  ", {"3", "5", "", "4", "9", ""}, "メモ", 0, 0},
            ScreenState{"佐々木", "一    ", {"7", "3", "4", "1", "", ""}, "1行目\n2行目", 1, 1},
            ScreenState{
                "林    ", "前後  ", {"8", "258", "", "9", "-2", ""}, "空白\nと\n改\t行", 1, 1},
        };
        QCOMPARE(Label(), QStringLiteral("1/3"));
        QCOMPARE(Screen(), records[0]);
        window_->RunCommand(Command::Next);
        QCOMPARE(Screen(), records[1]);
        window_->RunCommand(Command::Next);
        QCOMPARE(Label(), QStringLiteral("3/3"));
        QCOMPARE(Screen(), records[2]);
        window_->RunCommand(Command::Previous);
        QCOMPARE(Label(), QStringLiteral("2/3"));
        QCOMPARE(Screen(), records[1]);
        QVERIFY(messages_.shown.isEmpty());
        // Moving through the records must not write to the file.
        QCOMPARE(NameTxt(), FixtureBytes());
    }

    // Bytes that are not CP932 show as U+FFFD; a last record cut short is completed with blanks.
    void damagedRecordsShowWhatTheyCan() {
        // The lengths are passed explicitly because a QByteArray made from a literal alone would
        // end at the first zero byte. A record is 12 bytes of names, 16 of numbers and 52 of memo,
        // 80 together.
        QByteArray damaged("\x8E\x52\xFF   AB\xFD   ", 12);
        damaged +=
            QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00", 16);
        // Fills the memo to its 52 bytes: 3 bytes of text and 49 blanks.
        damaged += QByteArray("\x82\xA0\xFF") + QByteArray(49, ' ');
        QByteArray partial("\x97\xD1    \x88\xEA    ", 12);
        partial +=
            QByteArray("\x08\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x02\x00\x01\x00", 16);
        // The second record ends after 12 + 16 + 12 = 40 bytes, half its length, and still counts
        // as a record: the label says 1/2.
        partial += "ABCDEFGHIJKL";
        WriteNameTxt(damaged + partial);
        QVERIFY(Start());
        QCOMPARE(Label(), QStringLiteral("1/2"));
        // The combos show -1 because this is the first record displayed and its codes, 7 and 0,
        // choose nothing. There is no earlier record whose choice could remain.
        QCOMPARE(Screen(),
                 (ScreenState{
                     "山\uFFFD   ", "AB\uFFFD   ", {"1", "", "", "", "", ""}, "あ\uFFFD", -1, -1}));
        window_->RunCommand(Command::Next);
        QCOMPARE(
            Screen(),
            (ScreenState{"林    ", "一    ", {"8", "", "", "1", "", ""}, "ABCDEFGHIJKL", 1, 0}));
        QVERIFY(messages_.shown.isEmpty());
    }

    void navigation_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("shown");  // the record on screen; 0 blank; -1 left as it was
        QTest::addColumn<QString>("message");
        QTest::newRow("first") << 3 << 3 << Command::First << "1/3" << 1 << "";
        QTest::newRow("first on first reads again") << 3 << 1 << Command::First << "1/3" << 1 << "";
        QTest::newRow("previous") << 3 << 3 << Command::Previous << "2/3" << 2 << "";
        QTest::newRow("next") << 3 << 1 << Command::Next << "2/3" << 2 << "";
        QTest::newRow("last") << 3 << 1 << Command::Last << "3/3" << 3 << "";
        QTest::newRow("previous on 1")
            << 3 << 1 << Command::Previous << "1/3" << -1 << "これが最初のデータです。";
        QTest::newRow("next on n")
            << 3 << 3 << Command::Next << "3/3" << -1 << "これが最後のデータです。";
        // An empty database keeps position 1 with a count of 0, hence the label 1/0. First and
        // last show a blank record, while previous, next and delete refuse with a message and
        // leave the fields alone.
        QTest::newRow("empty: first") << 0 << 1 << Command::First << "1/0" << 0 << "";
        QTest::newRow("empty: last") << 0 << 1 << Command::Last << "1/0" << 0 << "";
        QTest::newRow("empty: previous")
            << 0 << 1 << Command::Previous << "1/0" << -1 << "これが最初のデータです。";
        QTest::newRow("empty: next")
            << 0 << 1 << Command::Next << "1/0" << -1 << "これが最後のデータです。";
        QTest::newRow("empty: delete")
            << 0 << 1 << Command::Delete << "1/0" << -1 << "削除するデータがありません。";
    }

    void navigation() {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(Command, command);
        QFETCH(QString, label);
        QFETCH(int, shown);
        QFETCH(QString, message);
        WriteNameTxt(People(OneTo(count)));
        QVERIFY(Start());
        QCOMPARE(Label(), QStringLiteral("1/%1").arg(count));
        // The window starts on record 1, so that row of the table needs no move.
        if (start > 1) {
            QVERIFY(window_->GoToRecord(start));
        }
        // Edited fields, which the blank record must overwrite and a refusal must keep.
        Enter(ScreenState{"残り", "", {"1", "", "", "", "", ""}, "メモ", 1, 1});
        // Read back from the window instead of reusing the values entered, so the comparison is
        // with what the controls really held.
        const ScreenState before = Screen();

        window_->RunCommand(command);
        QCOMPARE(Label(), label);
        // The part of the label before the slash is the position: "2/3" gives 2.
        QCOMPARE(window_->CurrentPosition(), label.section('/', 0, 0).toShort());
        QCOMPARE(int{window_->RecordCount()}, count);
        // A negative value expects the edited fields to be untouched, 0 a blank record with both
        // combos still at the 1 entered above, and a positive value that record as stored.
        QCOMPARE(Screen(), shown < 0    ? before
                           : shown == 0 ? BlankScreen(1, 1)
                                        : PersonScreen(shown));
        if (message.isEmpty()) {
            QVERIFY(messages_.shown.isEmpty());
        } else {
            CheckOneMessage(message, kDatabaseCaption);
            // CheckOneMessage() looks for a part of the text; this requires the whole of it.
            QCOMPARE(messages_.shown[0].text, message);
        }
        // The edits typed above must not reach the file: browsing discards them.
        QCOMPARE(NameTxt(), People(OneTo(count)));
    }

    void deleteKeepsTheOthersInOrder_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("shown");  // 0: blank, combos as they were
        // After a deletion the record before it is shown. Deleting 3 of 5 leaves 1, 2, 4, 5 and
        // shows person 2 at 2/4.
        QTest::newRow("3 of 5") << 5 << 3 << QList<int>{1, 2, 4, 5} << "2/4" << 2;
        // With no record before it, the new first one is shown: person 2 moves up to position 1.
        QTest::newRow("1 of 3") << 3 << 1 << QList<int>{2, 3} << "1/2" << 2;
        QTest::newRow("3 of 3") << 3 << 3 << QList<int>{1, 2} << "2/2" << 2;
        QTest::newRow("the only record") << 1 << 1 << QList<int>{} << "1/0" << 0;
    }

    void deleteKeepsTheOthersInOrder() {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(QList<int>, kept);
        QFETCH(QString, label);
        QFETCH(int, shown);
        WriteNameTxt(People(OneTo(count)));
        QVERIFY(Start());
        QVERIFY(window_->GoToRecord(position));
        // Taken for its sex and age. When the only record is deleted, the combos keep these values
        // while the other fields become empty.
        const ScreenState before = Screen();

        window_->RunCommand(Command::Delete);
        // One message in total: the question, which the recorder answers with OK here, and nothing
        // after a deletion that succeeds.
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].text, QStringLiteral("削除してもいいですか？"));
        QCOMPARE(messages_.shown[0].caption, QStringLiteral("データ削除の確認"));
        QCOMPARE(messages_.shown[0].style, MsgStyle::OkCancelExclamation);
        QCOMPARE(NameTxt(), People(kept));
        // Eman.txt must not remain once the deletion is complete.
        QVERIFY(!QFile::exists(dir_->filePath("Eman.txt")));
        QCOMPARE(Label(), label);
        QCOMPARE(Screen(), shown == 0 ? BlankScreen(before.sex, before.age) : PersonScreen(shown));
    }

    void cancelledDeleteChangesNothing() {
        WriteNameTxt(People(OneTo(3)));
        QVERIFY(Start());
        window_->RunCommand(Command::Next);
        // The answer has to be set before the command, since the question is asked and answered
        // while RunCommand() runs.
        messages_.answer = MsgAnswer::Cancel;
        window_->RunCommand(Command::Delete);
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(NameTxt(), People(OneTo(3)));
        QVERIFY(!QFile::exists(dir_->filePath("Eman.txt")));
        QCOMPARE(Label(), QStringLiteral("2/3"));
        QCOMPARE(Screen(), PersonScreen(2));
    }

    // The entries are the fixture's records 1 and 2 typed in; the bytes written must be the
    // fixture's, which were made without the program's encoder.
    void addAppendsTheRecordBytes_data() {
        QTest::addColumn<int>("existing");  // records of the fixture already in Name.txt
        QTest::addColumn<int>("entry");     // the fixture record typed in
        QTest::addColumn<ScreenState>("screen");
        // The last box holds a typed 0, which must give the same bytes as an empty box. When the
        // fixture's first record is read back, that box is empty.
        QTest::newRow("to an empty database")
            << 0 << 0 << ScreenState{"山田", "太郎", {"3", "5", "", "4", "9", "0"}, "メモ", 0, 0};
        QTest::newRow("after three records, memo with a line break")
            << 3 << 1
            << ScreenState{"佐々木", "一", {"7", "3", "4", "1", "", ""}, "1行目\n2行目", 1, 1};
    }

    void addAppendsTheRecordBytes() {
        QFETCH(int, existing);
        QFETCH(int, entry);
        QFETCH(ScreenState, screen);
        const QByteArray fixture = FixtureBytes();
        // Records are 80 bytes long, so this keeps the first ones whole; with 0 the file is empty.
        WriteNameTxt(fixture.left(existing * 80));
        QVERIFY(Start());
        window_->RunCommand(Command::NewEntry);
        QVERIFY(window_->IsNewEntry());
        Enter(screen);
        window_->RunCommand(Command::Add);
        QVERIFY(messages_.shown.isEmpty());
        // The bytes in front must be unchanged and the new record must follow them directly.
        QCOMPARE(NameTxt(), fixture.left(existing * 80) + fixture.mid(entry * 80, 80));
        // arg() replaces both markers, so one existing record would give 2/2: the new record is
        // the last one and also the current one.
        const QString label = QStringLiteral("%1/%1").arg(existing + 1);
        QCOMPARE(Label(), label);
        QVERIFY(!window_->IsNewEntry());
        QVERIFY(!PositionLabel()->isHidden());
        QCOMPARE(Screen(), screen);  // not reloaded from the file
        // Moving away and back to the end shows that the window counts the new record among those
        // it can reach.
        window_->RunCommand(Command::First);
        window_->RunCommand(Command::Last);
        QCOMPARE(Label(), label);
    }

    void newEntryWithEmptyFamilyNameIsRefused() {
        WriteNameTxt(FixtureBytes());
        QVERIFY(Start());
        window_->RunCommand(Command::NewEntry);
        const ScreenState typed{"", "太郎", {"3", "", "", "4", "9", ""}, "", 0, 0};
        Enter(typed);
        window_->RunCommand(Command::Add);
        CheckOneMessage(QStringLiteral("姓名の入力が正しくありません"),
                        QStringLiteral("入力エラー"));
        QVERIFY(window_->IsNewEntry());
        // The position label is hidden during a new entry, so its still being hidden is a second
        // sign that the mode was kept.
        QVERIFY(PositionLabel()->isHidden());
        QCOMPARE(Screen(), typed);
        QCOMPARE(NameTxt(), FixtureBytes());
        // Count and position still describe the database as it was before the entry began.
        QCOMPARE(window_->RecordCount(), 3);
        QCOMPARE(window_->CurrentPosition(), 1);
    }

    void addRefusedWithNothingWritten_data() {
        QTest::addColumn<bool>("full");  // 32767 records instead of the fixture
        QTest::addColumn<ScreenState>("screen");
        QTest::addColumn<QString>("message");
        QTest::newRow("family name outside CP932")
            << false << ScreenState{"𠮷田", "太郎", {"6", "5", "", "4", "9", ""}, "", 0, 0} << "𠮷";
        QTest::newRow("memo outside CP932")
            << false << ScreenState{"山田", "太郎", {"3", "5", "", "4", "9", ""}, "メモ😀", 0, 0}
            << "😀";
        // 32767 is the largest value of the 16-bit record count, so one more record could not be
        // numbered.
        QTest::newRow("32767 records")
            << true << ScreenState{"山田", "太郎", {"3", "5", "", "4", "9", ""}, "", 0, 0}
            << "これ以上データを追加できません。";
    }

    void addRefusedWithNothingWritten() {
        QFETCH(bool, full);
        QFETCH(ScreenState, screen);
        QFETCH(QString, message);
        if (full) {
            QFile file(NamePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Growing the file gives 32767 records of zero bytes, 2,621,360 bytes in total. Their
            // contents do not matter here, only their number.
            QVERIFY(file.resize(qint64{32767} * 80));
        } else {
            WriteNameTxt(FixtureBytes());
        }
        const QByteArray before = NameTxt();
        QVERIFY(Start());
        const std::int16_t count = window_->RecordCount();
        window_->RunCommand(Command::NewEntry);
        Enter(screen);
        window_->RunCommand(Command::Add);
        CheckOneMessage(message, kDatabaseCaption);
        QVERIFY(window_->IsNewEntry());
        QCOMPARE(Screen(), screen);
        QCOMPARE(window_->RecordCount(), count);
        QCOMPARE(window_->CurrentPosition(), 1);
        QVERIFY(NameTxt() == before);
    }

    // Escape leaves a new entry for the record shown before it, writing nothing, wherever the
    // focus is; in browse mode it changes nothing.
    void escapeAbandonsANewEntryOnly() {
        WriteNameTxt(People(OneTo(3)));
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->RunCommand(Command::Next);
        // In browse mode first: Escape in a name box must leave record 2 on the screen as it is.
        Box("txtMei")->setFocus();
        QTest::keyClick(Box("txtMei"), Qt::Key_Escape);
        QCOMPARE(Screen(), PersonScreen(2));

        // A line edit, a combo, the memo and a button handle keys differently, so Escape is tried
        // with the focus on each of them.
        const QList<QWidget*> focuses{Box("txtSei"), Find<QComboBox>(window_, "cboAge"),
                                      Find<QPlainTextEdit>(window_, "txtMemo"),
                                      Find<QWidget>(window_, "cmdInput4")};
        for (QWidget* focus : focuses) {
            // Escape returned to record 2 in the round before, so each round starts a new entry
            // from the same place.
            window_->RunCommand(Command::NewEntry);
            Box("txtSei")->setFocus();
            test::TypeText(Box("txtSei"), QStringLiteral("山田"));
            Find<QPlainTextEdit>(window_, "txtMemo")->setPlainText(QStringLiteral("新しい人"));
            Find<QComboBox>(window_, "cboSex")->setCurrentIndex(1);
            // The focus moves after the typing, just before the key, so Escape comes from the
            // control under test.
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QVERIFY(!window_->IsNewEntry());
            QVERIFY(!PositionLabel()->isHidden());
            QCOMPARE(Screen(), PersonScreen(2));
            QCOMPARE(Label(), QStringLiteral("2/3"));
        }
        QCOMPARE(NameTxt(), People(OneTo(3)));
        QVERIFY(messages_.shown.isEmpty());
    }

    // When the record shown before cannot be read, the entry stays as typed in new-entry mode.
    void escapeKeepsTheEntryWhenTheRecordCannotBeRead() {
        WriteNameTxt(People(OneTo(3)));
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->RunCommand(Command::NewEntry);
        const ScreenState typed{"山田", "太郎", {"3", "5", "", "4", "9", ""}, "メモ", 0, 1};
        Enter(typed);
        // A directory with the file's name exists but cannot be read as a file, so going back to
        // the record fails while the original stays available as "kept".
        QVERIFY(QFile::rename(NamePath(), dir_->filePath("kept")));
        QVERIFY(QDir(dir_->path()).mkdir("Name.txt"));
        QTest::keyClick(Box("txtSei"), Qt::Key_Escape);
        CheckOneMessage(NamePath(), kDatabaseCaption);
        QVERIFY(window_->IsNewEntry());
        QCOMPARE(Screen(), typed);
    }

    // The fill runs on committed changes of a name box in new-entry mode only: not in browse
    // mode, not while the new-entry command clears the fields, not on preedit text.
    void strokesFillOnlyWhileANewPersonIsTyped() {
        WriteNameTxt(FixtureBytes());
        QVERIFY(Start());
        // 太郎 comes from the file with two filling blanks. The two BackSpace keys remove them, so 林
        // lands directly after the name.
        Box("txtMei")->end(false);
        QTest::keyClick(Box("txtMei"), Qt::Key_Backspace);
        QTest::keyClick(Box("txtMei"), Qt::Key_Backspace);
        test::TypeText(Box("txtMei"), QStringLiteral("林"));
        QCOMPARE(Box("txtMei")->text(), QStringLiteral("太郎林"));
        // 林 has 8 strokes, but the third count stays empty: nothing is filled in browse mode.
        QCOMPARE(Screen().strokes, (QStringList{"3", "5", "", "4", "9", ""}));

        window_->RunCommand(Command::NewEntry);
        // A new entry also clears the combos, unlike a move to a blank record.
        QCOMPARE(Screen(), BlankScreen(-1, -1));
        // Set by hand for a third character that the name will not have. It must survive while 山田
        // is typed, so the fill changes just the counts of characters that are there.
        Box("txtS3")->setText(QStringLiteral("7"));
        test::TypeText(Box("txtSei"), QStringLiteral("山"));
        QCOMPARE(Screen().strokes.mid(0, 3), (QStringList{"3", "", "7"}));
        test::TypeText(Box("txtSei"), QStringLiteral("田"));
        QCOMPARE(Screen().strokes.mid(0, 3), (QStringList{"3", "5", "7"}));

        // Preedit text is what an input method shows before the user confirms it. It is not part
        // of text(), so no count may be filled from it yet.
        QInputMethodEvent preedit(QStringLiteral("すずき"), {});
        QApplication::sendEvent(Box("txtMei"), &preedit);
        QCOMPARE(Box("txtMei")->text(), QString());
        QCOMPARE(Screen().strokes.mid(3, 3), (QStringList{"", "", ""}));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("鈴木"));
        QApplication::sendEvent(Box("txtMei"), &commit);
        QCOMPARE(Box("txtMei")->text(), QStringLiteral("鈴木"));
        // The commit delivers both characters at once and fills both counts: 13 for 鈴 and 4 for 木.
        // The family name's counts stay as they were.
        QCOMPARE(Screen().strokes.mid(3, 3), (QStringList{"13", "4", ""}));
        QCOMPARE(Screen().strokes.mid(0, 3), (QStringList{"3", "5", "7"}));
    }

    // Name.txt turns into a directory after start-up: every command says so, naming the file,
    // and changes nothing; once the file is back the database is whole.
    void nameTxtThatIsADirectory() {
        WriteNameTxt(FixtureBytes());
        QVERIFY(Start());
        QVERIFY(QFile::rename(NamePath(), dir_->filePath("kept")));
        QVERIFY(QDir(dir_->path()).mkdir("Name.txt"));
        const ScreenState first = Screen();
        for (Command command : {Command::Next, Command::Last, Command::First, Command::Delete}) {
            // Cleared in each round, so the messages checked belong to this command.
            messages_.shown.clear();
            window_->RunCommand(command);
            QVERIFY(!messages_.shown.isEmpty());
            // The last message is checked because a command may show more than one; Delete can ask
            // its question before the failure is reported.
            QVERIFY2(messages_.shown.last().text.contains(NamePath()),
                     qPrintable(messages_.shown.last().text));
            QCOMPARE(messages_.shown.last().caption, kDatabaseCaption);
            QCOMPARE(Label(), QStringLiteral("1/3"));
            QCOMPARE(Screen(), first);
        }
        QVERIFY(!QFile::exists(dir_->filePath("Eman.txt")));

        window_->RunCommand(Command::NewEntry);
        const ScreenState typed{"山田", "太郎", {"3", "5", "", "4", "9", ""}, "メモ", 0, 0};
        Enter(typed);
        // The check after Add expects a single message, so those left from the loop have to go
        // first.
        messages_.shown.clear();
        window_->RunCommand(Command::Add);
        CheckOneMessage(NamePath(), kDatabaseCaption);
        QVERIFY(window_->IsNewEntry());
        QCOMPARE(Screen(), typed);

        // rmdir() succeeds only on an empty directory, which also shows that nothing was written
        // into it.
        QVERIFY(QDir(dir_->path()).rmdir("Name.txt"));
        QVERIFY(QFile::rename(dir_->filePath("kept"), NamePath()));
        messages_.shown.clear();
        window_->RunCommand(Command::Add);
        QVERIFY(messages_.shown.isEmpty());
        QCOMPARE(Label(), QStringLiteral("4/4"));
        // The entry survived the failed attempt and is added without being typed again. It equals
        // the fixture's first record, so the file ends with a copy of the first 80 bytes.
        QCOMPARE(NameTxt(), FixtureBytes() + FixtureBytes().left(80));
    }

    // A read-only program directory (root ignores file modes, so a read-only mount stands in):
    // records can be shown, but a deletion or an add says why it failed and changes nothing.
    void readOnlyProgramDirectory() {
        // The file has to be written before the mount, which makes the directory unwritable for
        // this process too.
        WriteNameTxt(FixtureBytes());
        if (!MountReadOnly()) {
            QSKIP("no read-only bind mount possible here");
        }
        QVERIFY(Start());
        window_->RunCommand(Command::Next);
        QCOMPARE(Label(), QStringLiteral("2/3"));
        const ScreenState second = Screen();

        window_->RunCommand(Command::Delete);
        // Two messages: the question whether to delete, then the failure with the file's path.
        QCOMPARE(messages_.shown.size(), 2);
        QVERIFY2(messages_.shown[1].text.contains(NamePath()), qPrintable(messages_.shown[1].text));
        QCOMPARE(Label(), QStringLiteral("2/3"));
        QCOMPARE(Screen(), second);

        window_->RunCommand(Command::NewEntry);
        Enter(ScreenState{"山田", "太郎", {"3", "5", "", "4", "9", ""}, "", 0, 0});
        messages_.shown.clear();
        window_->RunCommand(Command::Add);
        CheckOneMessage(NamePath(), kDatabaseCaption);
        QVERIFY(window_->IsNewEntry());
        QCOMPARE(window_->RecordCount(), 3);
        // The refused deletion and the refused add must both have left the file's bytes alone.
        QCOMPARE(NameTxt(), FixtureBytes());
    }

    void damagedReadingFileStillGivesAReport_data() {
        QTest::addColumn<bool>("directory");  // else random bytes
        QTest::newRow("a directory") << true;
        QTest::newRow("random bytes") << false;
    }

    void damagedReadingFileStillGivesAReport() {
        QFETCH(bool, directory);
        test::CopyReadingFiles(dir_->path());
        const QString reading = dir_->filePath("総格.txt");
        // The copied file is removed first so that a directory, or a file of other contents, can
        // take its name.
        QVERIFY(QFile::remove(reading));
        if (directory) {
            QVERIFY(QDir(dir_->path()).mkdir("総格.txt"));
        } else {
            QFile file(reading);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The fixed seed gives the same bytes in each run, so a failure can be repeated.
            QRandomGenerator random(20240601);
            QByteArray bytes(8192, '\0');
            for (char& byte : bytes) {
                byte = static_cast<char>(random.bounded(256));
            }
            file.write(bytes);
        }
        WriteNameTxt(FixtureBytes());
        QVERIFY(Start());
        window_->RunCommand(Command::Divine);
        QVERIFY(messages_.shown.isEmpty());
        const QList<QWidget*> reports = test::OpenWindows("reportWindow");
        QCOMPARE(reports.size(), 1);
        const QString text = qobject_cast<ReportWindow*>(reports[0])->Text();
        QVERIFY(text.contains(QStringLiteral("《　各運格による詳細な判定　》")));
        // A directory cannot be read, and the report must say so by name. Random bytes can be
        // read, so for them the test asks for no more than that the report opens and has its
        // detailed section.
        if (directory) {
            QVERIFY(text.contains(QStringLiteral("「総格.txt」を読み込めませんでした")));
        }
    }
};

QTEST_MAIN(DatabaseCommandsTest)
#include "DatabaseCommandsTest.moc"
