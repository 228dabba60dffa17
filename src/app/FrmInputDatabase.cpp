// The main window's side of the name database: showing and storing one record, the commands
// first, previous, next, last, add, delete and new entry.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <optional>
#include <string_view>

#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "namedb/NameRecord.h"
#include "namedb/RecordView.h"
#include "platform/CrLf.h"

namespace kirobu {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SelectIfSet(QComboBox* combo, const std::optional<int>& index) {
    if (index) {
        combo->setCurrentIndex(*index);
    }
}

}  // namespace

bool FrmInput::ShowRecord(std::int16_t n) {
    const ReadResult read = ReadRecord(dataDir_, n);
    if (!ReportStatus(read.status)) {
        return false;
    }
    shownRecord_ = read.bytes;
    const RecordView view = ShowRecordView(read.record);
    txtSei->setText(ToQString(view.sei));
    txtMei->setText(ToQString(view.mei));
    const std::array<QLineEdit*, 6> boxes{txtS1, txtS2, txtS3, txtM1, txtM2, txtM3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(ToQString(view.strokes[i]));
    }
    txtMemo->setPlainText(ToQString(ToLfLineEnds(view.memo)));
    SelectIfSet(cboSex, view.sexIndex);
    SelectIfSet(cboAge, view.ageIndex);
    return true;
}

bool FrmInput::RefreshCount() {
    const CountResult counted = CountRecords(dataDir_);
    if (!ReportStatus(counted.status)) {
        return false;
    }
    recordCount_ = counted.count;
    return true;
}

// Another program may have added or deleted records since the window last looked, so every
// move starts from the count Name.txt has now.
void FrmInput::Navigate(Move move) {
    if (!RefreshCount()) {
        return;
    }
    const MoveTarget moved = TargetOf(move, currentPosition_, recordCount_);
    if (!moved.refusal.empty()) {
        SetPosition(currentPosition_, recordCount_);
        ShowDatabaseMessage(ToQString(moved.refusal));
        return;
    }
    if (ShowRecord(moved.target)) {
        SetPosition(moved.target, recordCount_);
    }
}

void FrmInput::MoveFirst() {
    Navigate(Move::First);
}

void FrmInput::MovePrevious() {
    Navigate(Move::Previous);
}

void FrmInput::MoveNext() {
    Navigate(Move::Next);
}

void FrmInput::MoveLast() {
    Navigate(Move::Last);
}

// Nothing changes until the record is in the file: a refused or failed write leaves the entry
// on screen in new-entry mode for another try. The record goes to the end of the file as it is
// now, whatever other programs did since.
void FrmInput::AddEntry() {
    const CheckResult checked = CheckInput(Fields());
    if (checked.error != InputError::None) {
        ShowInputError(checked.error);
        return;
    }
    const NameRecord record = RecordFromFields(Fields(), txtMemo->toPlainText().toStdString());
    const AddResult added = AddRecord(dataDir_, record);
    if (!ReportStatus(added.status)) {
        return;
    }
    shownRecord_ = EncodeNameRecord(record).bytes;
    SetPosition(added.number, added.count);
    EnterBrowseMode();
}

// The deletion removes the record the window shows only if Name.txt still holds it there;
// otherwise the window shows the database as it is now.
void FrmInput::DeleteEntry() {
    if (!RefreshCount()) {
        return;
    }
    if (recordCount_ < 1) {
        SetPosition(1, recordCount_);
        ShowDatabaseMessage(QStringLiteral("削除するデータがありません。"));
        return;
    }
    if (messages_.Show(this, QStringLiteral("削除してもいいですか？"),
                       MsgStyle::OkCancelExclamation,
                       QStringLiteral("データ削除の確認")) != MsgAnswer::Ok) {
        return;
    }
    const DeleteResult deleted = DeleteRecord(dataDir_, currentPosition_, shownRecord_);
    if (!deleted.status.ok) {
        ShowDatabaseMessage(ToQString(deleted.status.message));
        if (deleted.changed) {
            const std::int16_t position = ClampPosition(currentPosition_, deleted.count);
            if (ShowRecord(position)) {
                SetPosition(position, deleted.count);
            }
        }
        return;
    }
    const std::int16_t position = PositionAfterDelete(currentPosition_, deleted.count);
    SetPosition(position, deleted.count);
    ShowRecord(position);
    // A success with a message: done, but the rename may not be durable yet.
    if (!deleted.status.message.empty()) {
        ShowDatabaseMessage(ToQString(deleted.status.message));
    }
}

// The fields are emptied while still in browse mode, so clearing the names fills no strokes.
void FrmInput::StartNewEntry() {
    for (QLineEdit* box : {txtSei, txtMei, txtS1, txtS2, txtS3, txtM1, txtM2, txtM3}) {
        box->clear();
    }
    txtMemo->clear();
    cboSex->setCurrentIndex(-1);
    cboAge->setCurrentIndex(-1);
    EnterNewEntryMode();
}

bool FrmInput::ReportStatus(const DbStatus& status) {
    if (!status.message.empty()) {
        ShowDatabaseMessage(ToQString(status.message));
    }
    return status.ok;
}

void FrmInput::ShowDatabaseMessage(const QString& text) {
    messages_.Show(this, text, MsgStyle::Exclamation, kDatabaseCaption);
}

void FrmInput::ShowInputError(InputError error) {
    if (error == InputError::None) {
        return;
    }
    messages_.Show(this, QString::fromUtf8(InputErrorMessage(error)), MsgStyle::Exclamation,
                   QString::fromUtf8(kInputErrorCaption));
}

}  // namespace kirobu
