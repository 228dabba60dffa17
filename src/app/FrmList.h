// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QWidget>
#include <string>

#include "namedb/NameFile.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace kirobu {

class MessageBoxes;
class RecordListModel;

// 「一覧と検索」: every person of Name.txt in a table that a search field narrows as the user
// types. Enter or a double click on a row chooses that person for the main window.
class FrmList final : public QWidget {
    Q_OBJECT
public:
    FrmList(std::string dataDir, MessageBoxes& messages, QWidget* owner);

    // Reads Name.txt again when it changed since the last load (another program may have
    // written it), else keeps the table, its selection and its scroll position. A file that only
    // grew by whole records gives just the new records, the rest stays as it is.
    void RefreshIfChanged();
    // Reads Name.txt again unconditionally. Returns false after showing a failure.
    bool Reload();
    // Selects the row of record n, if the search shows it.
    void SelectRecord(int number);

    RecordListModel* Model() const { return model_; }

signals:
    void RecordChosen(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ChooseCurrent();
    void UpdateCount();
    QString FileStamp() const;
    bool TakeAppendedRecords();

    std::string dataDir_;
    MessageBoxes& messages_;
    RecordListModel* model_;
    QLineEdit* txtSearch_;
    QLabel* lblCount_;
    QTableView* grdList_;
    QString loadedStamp_;
    RecordFileEnd loadedEnd_;
};

}  // namespace kirobu
