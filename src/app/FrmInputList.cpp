// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the list window, go-to-number and the CSV export and import.

#include <QAction>
#include <QMenu>

#include "app/FileDialogs.h"
#include "app/FrmInput.h"
#include "app/FrmList.h"
#include "app/GoToNumberDialog.h"
#include "app/MessageBoxes.h"
#include "app/SaveLocation.h"
#include "namedb/CsvFile.h"

namespace kirobu {
namespace {

// Connects the menu entries for the list window, go-to-number and CSV to the browser and the CSV
// functions, and shows what comes back. A number picked in the list window or typed in the dialog
// ends in GoToRecord, which hands the browser's outcome to Show. The CSV menu entries only ask for
// a path; ExportCsvTo and ImportCsvFrom then do the work on dataDir_, so both also run without a
// dialog. The list window is built on first use and held by a QPointer, which turns null once the
// window is destroyed.
const QString kCsvFilter = QStringLiteral("CSV ファイル (*.csv)");
// A Japanese spreadsheet reads a CSV without a BOM as CP932.
const QString kExcelCsvFilter = QStringLiteral("Excel 向け（BOM 付き UTF-8） (*.csv)");

// An empty QKeySequence, as the CSV entries pass, leaves the entry without a shortcut.
QAction* AddMenuEntry(QMenu* menu, const char* name, const QString& caption,
                      QKeySequence shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// A finished export or import: its count with the information icon, or, when it finished with a
// warning, the count and the warning with the warning icon.
void ShowDone(MessageBoxes& messages, QWidget* parent, QString done, const Status& status) {
    // Callers deal with a failed status before this point, so a message found here belongs to a
    // success and is a warning.
    const bool warning = !status.message().empty();
    if (warning) done += QStringLiteral("\n") + QString::fromStdString(status.message());
    messages.Show(parent, done, warning ? MsgStyle::Exclamation : MsgStyle::Information,
                  kDatabaseCaption);
}

}  // namespace

// ListMenuEntries returns the four members set here, so this has to run before it.
void FrmInput::BuildListMenuEntries(QMenu* command) {
    mnuList = AddMenuEntry(command, "mnuList", QStringLiteral("一覧と検索(&S)..."),
                           QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(mnuList, &QAction::triggered, this, &FrmInput::OpenList);
    mnuGoTo = AddMenuEntry(command, "mnuGoTo", QStringLiteral("番号で移動(&G)..."),
                           QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(mnuGoTo, &QAction::triggered, this, &FrmInput::AskRecordNumber);
    command->addSeparator()->setObjectName("mnuSepCsv");
    mnuExportCsv =
        AddMenuEntry(command, "mnuExportCsv", QStringLiteral("CSV に書き出す(&E)..."), {});
    connect(mnuExportCsv, &QAction::triggered, this, [this] {
        const FileAnswer answer =
            files_.AskSaveFile(this, {QStringLiteral("CSV に書き出す"),
                                      DocumentsFolder() + QStringLiteral("/Name.csv"),
                                      {kCsvFilter, kExcelCsvFilter},
                                      {},
                                      QStringLiteral("csv"),
                                      {}});
        if (answer.path.isEmpty()) return;
        // The flavour follows from the filter's text, so the comparison needs the same constant
        // that was offered to the dialog; any other filter gives plain UTF-8.
        ExportCsvTo(answer.path,
                    answer.filter == kExcelCsvFilter ? CsvFlavour::ExcelUtf8 : CsvFlavour::Utf8);
    });
    mnuImportCsv =
        AddMenuEntry(command, "mnuImportCsv", QStringLiteral("CSV から読み込む(&R)..."), {});
    connect(mnuImportCsv, &QAction::triggered, this, [this] {
        const FileAnswer answer = files_.AskOpenFile(
            this,
            {QStringLiteral("CSV から読み込む"), DocumentsFolder(), {kCsvFilter}, {}, {}, {}});
        if (!answer.path.isEmpty()) ImportCsvFrom(answer.path);
    });
}

QList<QAction*> FrmInput::ListMenuEntries() const {
    return {mnuList, mnuGoTo, mnuExportCsv, mnuImportCsv};
}

void FrmInput::OpenList() {
    if (IsNewEntry()) return;
    if (!frmList_) {
        frmList_ = new FrmList(dataDir_, messages_, this);
        AddHelpKey(frmList_, help_, QStringLiteral("list"));
        connect(frmList_, &FrmList::RecordChosen, this, &FrmInput::ShowChosenRecord);
        // A failed first load deletes the window, which also clears frmList_, so the next call
        // builds and loads a new one.
        if (!frmList_->Reload()) {
            delete frmList_;
            return;
        }
    } else {
        // The rows are brought up to date before SelectRecord below, so that the position is
        // looked up in the current list.
        frmList_->RefreshIfChanged();
    }
    frmList_->SelectRecord(CurrentPosition());
    frmList_->show();
    frmList_->raise();
    frmList_->activateWindow();
}

void FrmInput::FollowInList(int position) {
    if (!frmList_) return;
    frmList_->RefreshIfChanged();
    frmList_->SelectRecord(position);
}

// The list window is shown without blocking this one, so a choice can arrive during a new entry;
// refusing it keeps what the user has typed.
void FrmInput::ShowChosenRecord(int number) {
    if (IsNewEntry()) {
        ShowDatabaseMessage(
            QStringLiteral("新規データの入力中は一覧から選べません。追加するか Esc "
                           "で入力をやめてから選んでください。"));
        return;
    }
    GoToRecord(number);
    raise();
    activateWindow();
}

void FrmInput::AskRecordNumber() {
    if (IsNewEntry()) return;
    // The browser's outcome is shown before the dialog opens, and the dialog then takes the count
    // and position as they stand after this call.
    const BrowseOutcome counted = browser_.BeginGoTo();
    Show(counted);
    if (!counted.status.ok()) return;
    GoToNumberDialog dialog(RecordCount(), CurrentPosition(), this);
    AddHelpKey(&dialog, help_, QStringLiteral("list"));
    // The dialog's count dates from before it opened, so GoToRecord can still refuse the accepted
    // number.
    if (dialog.exec() == QDialog::Accepted) GoToRecord(dialog.Number());
}

bool FrmInput::GoToRecord(int number) {
    const BrowseOutcome outcome = browser_.GoTo(number);
    Show(outcome);
    return outcome.status.ok();
}

bool FrmInput::ExportCsvTo(const QString& path, CsvFlavour flavour) {
    const CsvFileResult result = ExportCsvFile(dataDir_, path.toStdString(), flavour);
    if (!result.status.ok()) {
        ShowDatabaseMessage(QString::fromStdString(result.status.message()));
        return false;
    }
    ShowDone(messages_, this, QStringLiteral("%1 件のデータを書き出しました。").arg(result.count),
             result.status);
    return true;
}

bool FrmInput::ImportCsvFrom(const QString& path) {
    const CsvFileResult result = ImportCsvFile(dataDir_, path.toStdString());
    if (!result.status.ok()) {
        ShowDatabaseMessage(QString::fromStdString(result.status.message()));
        return false;
    }
    // The browser is refreshed before the completion message, so the fields and position behind
    // the box already reflect the import. The return value reports the import alone, not this
    // refresh.
    Show(browser_.Refresh());
    ShowDone(messages_, this, QStringLiteral("%1 件のデータを読み込みました。").arg(result.count),
             result.status);
    return true;
}

}  // namespace kirobu
