// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Command.h"
#include "app/HelpLauncher.h"
#include "control/RecordBrowser.h"
#include "control/StrokeAutoFill.h"
#include "divination/CheckInput.h"
#include "namedb/CsvFormat.h"
#include "platform/DataPaths.h"
#include "platform/Status.h"
#include "strokes/KanjiDictionary.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShortcut;

namespace kirobu {

class CandidateWindow;
class FileDialogs;
class FrmList;
class FrmVer;
class MessageBoxes;
struct ReportResult;

// The main window: one person's fields, the nine command buttons, the menus and the two modes.
// Browse mode shows the stored person at the current position; new-entry mode offers only the
// add command. The position, the count, the record shown and the mode are the RecordBrowser's;
// the window shows them and passes the commands on.
class FrmInput : public QMainWindow {
    Q_OBJECT
public:
    // paths: where Name.txt is, and where the reading files and the help file are.
    // helpProgram: the help viewer's path. Message boxes and file dialogs go through messages
    // and files.
    FrmInput(const DataPaths& paths, QString helpProgram, MessageBoxes& messages,
             FileDialogs& files);

    // The load of the window: fills the combo boxes, sets browse mode, shows record 1 and the
    // position label "1/" + recordCount.
    void Load(std::int16_t recordCount);

    // The dispatch behind the nine buttons and the command menu.
    void RunCommand(Command command);

    // Shows record number (1-based) as the navigation commands do; a number outside the
    // database as it is now is refused with a message. Returns whether it moved.
    bool GoToRecord(int number);
    // 「CSV に書き出す」 and 「CSV から読み込む」 with the file already chosen.
    bool ExportCsvTo(const QString& path, CsvFlavour flavour = CsvFlavour::Utf8);
    bool ImportCsvFrom(const QString& path);

    bool IsNewEntry() const { return browser_.IsNewEntry(); }

    // The fields as the divination and the add command read them.
    InputFields Fields() const;

    std::int16_t CurrentPosition() const { return browser_.Position(); }
    std::int16_t RecordCount() const { return browser_.Count(); }

    // Divines the fields as 占う does the window's own: the report in a report window, or the
    // input error's message.
    void DivineFields(const InputFields& fields);
    // Starts a new entry holding the fields: new-entry mode, the names, their stroke counts
    // (a box that differs from the auto-fill keeps the given count, unmarked), sex and age.
    void EnterNewEntryWith(const InputFields& fields);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls(QWidget* client);
    void BuildMenus();
    // The 名付け menu: 名前の候補を探す opens the candidate window.
    void BuildNamingMenu();
    void OpenCandidates();
    // The 設定 menu with 表にない文字も画数を補う, checked as the user last left it.
    void BuildStrokeMenu();
    void SetTabOrder();
    // Shows the browser's mode: the buttons, the position label and the menu entries of each.
    void ShowMode();
    QPushButton* Button(Command command) const { return cmdInput[ButtonIndex(command)]; }
    void CancelNewEntry();

    // The controls, named as their objectNames; tests find them by that name. cmdInput(i) has the
    // objectName "cmdInput<i>".
    QLineEdit* txtSei;
    QLineEdit* txtMei;
    QLineEdit* txtS1;
    QLineEdit* txtS2;
    QLineEdit* txtS3;
    QLineEdit* txtM1;
    QLineEdit* txtM2;
    QLineEdit* txtM3;
    QComboBox* cboSex;
    QComboBox* cboAge;
    QPlainTextEdit* txtMemo;
    QLabel* lblPosition;
    QLabel* lblSchool;  // names the counting school while it is not the default
    std::array<QPushButton*, 9> cmdInput;

    // The name database's commands, passed on to the browser (FrmInputDatabase.cpp).
    void AddEntry();
    void DeleteEntry();
    void StartNewEntry();
    // Shows what a browser command changed: the mode, the record, the position, the messages.
    void Show(const BrowseOutcome& outcome);
    void ShowRecordFields(const NameRecord& record);
    // The position label ("position/count") and the list window's selection.
    void ShowPosition();
    // The list window, go-to-number and CSV (FrmInputList.cpp). Menu entries of browse mode.
    void BuildListMenuEntries(QMenu* command);
    QList<QAction*> ListMenuEntries() const;
    void OpenList();
    void ShowChosenRecord(int number);
    void AskRecordNumber();
    // An open list window rereads a changed Name.txt and selects the record shown.
    void FollowInList(int position);
    void ShowDatabaseMessage(const QString& text);
    void ShowInputError(InputError error);
    // After an input error: the focus goes to the field the fields' refusal points at.
    void FocusFieldInError();
    // The stroke auto-fill of one name part; does nothing outside new-entry mode.
    void FillStrokeBoxes(const QLineEdit* nameBox, const std::array<QLineEdit*, 3>& strokeBoxes);
    // What the fill consults beyond the table for a name: nothing while the setting is off.
    const KanjiDictionary* BeyondTableFor(std::string_view name);
    void ShowStrokeFailure(const std::string& failure);
    // A box filled from beyond the table (a note) gets a pale background and the note as its
    // tooltip.
    void MarkStrokeBox(QLineEdit* box, const std::string& note);
    void ClearStrokeMark(QLineEdit* box);
    void ClearStrokeMarks();
    void BuildSchoolMenu(QMenu* settings);
    void SetSchool(CountingSchool school);
    // The school label and the unmarked stroke boxes' tooltip name a school other than Shin.
    void ShowSchool();
    void ShowSettingsFailure(const Status& saved);

    void RunDivination();
    void DeliverReport(const ReportResult& report);
    void ExitProgram();
    void OpenHelp();
    void ShowVersion();

    std::string dataDir_;      // Name.txt's directory
    std::string readOnlyDir_;  // the reading files and Kirobu.hlp
    std::string configDir_;    // the user's own avoid list of names
    MessageBoxes& messages_;
    HelpLauncher help_;
    FileDialogs& files_;
    RecordBrowser browser_;
    StrokeAutoFill autoFill_;

    QAction* mnuCommand;
    QAction* mnuFirst;
    QAction* mnuPrevious;
    QAction* mnuNext;
    QAction* mnuLast;
    QAction* mnuAddnew;
    QAction* mnuInput;
    QAction* mnuDelete;
    QAction* mnuUranau;
    QAction* mnueXit;
    QAction* mnuHelp;
    QAction* mnuMokuji;
    QAction* mnuVer;
    QAction* mnuSettei;
    QAction* mnuOginau;
    QAction* mnuKazoekata;
    QAction* mnuShinjitai;
    QAction* mnuKyujitai;
    QShortcut* cancelNewEntry_;
    QAction* mnuList;
    QAction* mnuGoTo;
    QAction* mnuExportCsv;
    QAction* mnuImportCsv;
    QPointer<FrmVer> frmVer_;
    QPointer<FrmList> frmList_;
    QAction* mnuNazuke;
    QAction* mnuKouho;
    QPointer<CandidateWindow> frmKouho_;
};

}  // namespace kirobu
