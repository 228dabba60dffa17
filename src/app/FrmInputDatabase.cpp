// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the name database: the commands passed on to the RecordBrowser and
// what they change shown in the fields, the position label and message boxes.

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
#include "app/ToQString.h"
#include "namedb/RecordView.h"
#include "platform/CrLf.h"

namespace kirobu {
namespace {

void SelectIfSet(QComboBox* combo, const std::optional<int>& index) {
    if (index) {
        combo->setCurrentIndex(*index);
    }
}

}  // namespace

// The mode comes first: a record shown in browse mode fills no stroke boxes.
void FrmInput::Show(const BrowseOutcome& outcome) {
    ShowMode();
    if (outcome.showRecord) {
        ShowRecordFields(browser_.Shown());
    }
    ShowPosition();
    for (const std::string& message : outcome.messages) {
        ShowDatabaseMessage(ToQString(message));
    }
    ShowInputError(outcome.inputError);
}

void FrmInput::ShowRecordFields(const NameRecord& record) {
    const RecordView view = ShowRecordView(record);
    txtSei->setText(ToQString(view.sei));
    txtMei->setText(ToQString(view.mei));
    const std::array<QLineEdit*, 6> boxes{txtS1, txtS2, txtS3, txtM1, txtM2, txtM3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(ToQString(view.strokes[i]));
    }
    txtMemo->setPlainText(ToQString(ToLfLineEnds(view.memo)));
    SelectIfSet(cboSex, view.sexIndex);
    SelectIfSet(cboAge, view.ageIndex);
}

void FrmInput::AddEntry() {
    const BrowseOutcome outcome = browser_.Add(Fields(), txtMemo->toPlainText().toStdString());
    Show(outcome);
    if (outcome.inputError != InputError::None) FocusFieldInError();
}

void FrmInput::DeleteEntry() {
    Show(browser_.Delete([this] {
        return messages_.Show(this, QStringLiteral("削除してもいいですか？"),
                              MsgStyle::OkCancelExclamation,
                              QStringLiteral("データ削除の確認")) == MsgAnswer::Ok;
    }));
}

// The fields are emptied while still in browse mode, so clearing the names fills no strokes. The
// user types the family name first.
void FrmInput::StartNewEntry() {
    for (QLineEdit* box : {txtSei, txtMei, txtS1, txtS2, txtS3, txtM1, txtM2, txtM3}) {
        box->clear();
    }
    txtMemo->clear();
    cboSex->setCurrentIndex(-1);
    cboAge->setCurrentIndex(-1);
    browser_.BeginNewEntry();
    ShowMode();
    txtSei->setFocus();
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

// A refusal of the browser or of the report carries the error alone; the check run again on the
// fields says which field it was.
void FrmInput::FocusFieldInError() {
    // In the order of InputField after None.
    const std::array<QWidget*, 10> fields{txtSei, txtMei, txtS1, txtS2,  txtS3,
                                          txtM1,  txtM2,  txtM3, cboSex, cboAge};
    const InputField field = CheckInput(Fields()).field;
    if (field == InputField::None) return;
    fields[static_cast<std::size_t>(field) - 1]->setFocus();
}

}  // namespace kirobu
