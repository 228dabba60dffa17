// The main window's side of the name database: showing and storing one record, the commands
// first, previous, next, last, add, delete and new entry.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <optional>

#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "namedb/RecordView.h"
#include "platform/CrLf.h"

namespace kirobu {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The memo box separates lines with "\n"; Name.txt holds CR LF.
QString MemoForDisplay(const std::string& memo) {
    return ToQString(ToLfLineEnds(memo));
}

std::string MemoForStorage(const QString& memo) {
    return ToCrLfLineEnds(memo.toStdString());
}

std::int16_t StrokeValue(const QLineEdit* box) {
    // The add command has validated every box, so each reads as a number.
    return ReadStrokeBox(box->text().toStdString()).value_or(0);
}

// The stored code of a combo box's selection: 1 for the first item, 2 for the second, else 0.
std::int16_t ListCode(const QComboBox* combo) {
    const int index = combo->currentIndex();
    return index == 0 || index == 1 ? static_cast<std::int16_t>(index + 1) : std::int16_t{0};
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
    const RecordView view = ShowRecordView(read.record);
    txtSei->setText(ToQString(view.sei));
    txtMei->setText(ToQString(view.mei));
    const std::array<QLineEdit*, 6> boxes{txtS1, txtS2, txtS3, txtM1, txtM2, txtM3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(ToQString(view.strokes[i]));
    }
    txtMemo->setPlainText(MemoForDisplay(view.memo));
    SelectIfSet(cboSex, view.sexIndex);
    SelectIfSet(cboAge, view.ageIndex);
    return true;
}

DbStatus FrmInput::SaveRecord(std::int16_t n) {
    NameRecord record;
    record.姓 = txtSei->text().toStdString();
    record.名 = txtMei->text().toStdString();
    record.S1 = StrokeValue(txtS1);
    record.S2 = StrokeValue(txtS2);
    record.S3 = StrokeValue(txtS3);
    record.M1 = StrokeValue(txtM1);
    record.M2 = StrokeValue(txtM2);
    record.M3 = StrokeValue(txtM3);
    record.備考 = MemoForStorage(txtMemo->toPlainText());
    record.性別 = ListCode(cboSex);
    record.年齢 = ListCode(cboAge);
    return AddRecord(dataDir_, static_cast<std::int16_t>(n - 1), record);
}

void FrmInput::MoveTo(std::int16_t target) {
    if (ShowRecord(target)) {
        SetPosition(target, recordCount_);
    }
}

void FrmInput::MoveFirst() {
    MoveTo(1);
}

void FrmInput::MovePrevious() {
    if (currentPosition_ <= 1) {
        ShowDatabaseMessage(QStringLiteral("これが最初のデータです。"));
        return;
    }
    MoveTo(static_cast<std::int16_t>(currentPosition_ - 1));
}

void FrmInput::MoveNext() {
    if (currentPosition_ >= recordCount_) {
        ShowDatabaseMessage(QStringLiteral("これが最後のデータです。"));
        return;
    }
    MoveTo(static_cast<std::int16_t>(currentPosition_ + 1));
}

// An empty database has no record 0; like first, last then shows the blank record 1.
void FrmInput::MoveLast() {
    MoveTo(std::max<std::int16_t>(recordCount_, 1));
}

// Nothing changes until the record is in the file: a refused or failed write leaves the entry
// on screen in new-entry mode for another try.
void FrmInput::AddEntry() {
    const CheckResult checked = CheckInput(Fields());
    if (checked.error != InputError::None) {
        ShowInputError(checked.error);
        return;
    }
    if (!ReportStatus(CheckAddLimit(recordCount_))) {
        return;
    }
    const auto added = static_cast<std::int16_t>(recordCount_ + 1);
    if (!ReportStatus(SaveRecord(added))) {
        return;
    }
    SetPosition(added, added);
    EnterBrowseMode();
}

void FrmInput::DeleteEntry() {
    if (recordCount_ < 1) {
        ShowDatabaseMessage(QStringLiteral("削除するデータがありません。"));
        return;
    }
    if (messages_.Show(this, QStringLiteral("削除してもいいですか？"),
                       MsgStyle::OkCancelExclamation,
                       QStringLiteral("データ削除の確認")) != MsgAnswer::Ok) {
        return;
    }
    const DbStatus status = DeleteRecord(dataDir_, currentPosition_, recordCount_);
    if (!status.ok) {
        ShowDatabaseMessage(ToQString(status.message));
        return;
    }
    const auto position =
        static_cast<std::int16_t>(currentPosition_ > 1 ? currentPosition_ - 1 : 1);
    SetPosition(position, static_cast<std::int16_t>(recordCount_ - 1));
    ShowRecord(position);
    // A success with a message: done, but the rename may not be durable yet.
    if (!status.message.empty()) {
        ShowDatabaseMessage(ToQString(status.message));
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
