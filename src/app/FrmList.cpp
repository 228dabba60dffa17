// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "app/AltKeyGuard.h"
#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "app/MessageBoxes.h"
#include "app/RecordListModel.h"
#include "namedb/NameFile.h"

namespace kirobu {
namespace {

// Serves both as the window title and as the caption of the message that Reload shows when reading
// fails.
const QString kListCaption = QStringLiteral("一覧と検索");

// Accepts the main Return key and the keypad Enter. The event type is tested first because the
// cast to QKeyEvent is valid only for key events.
bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Builds the window without reading any data: the table stays empty until Reload or
// RefreshIfChanged runs. The widgets and the model are children of this window, so Qt deletes them
// with it. messages is kept as a reference and has to outlive the window.
FrmList::FrmList(std::string dataDir, MessageBoxes& messages, QWidget* owner)
    : QWidget(owner, Qt::Window),
      dataDir_(std::move(dataDir)),
      messages_(messages),
      model_(new RecordListModel(this)),
      txtSearch_(new QLineEdit(this)),
      lblCount_(new QLabel(this)),
      grdList_(new QTableView(this)) {
    setObjectName("frmList");
    setWindowTitle(kListCaption);
    setWindowIcon(AppIcon());
    setFont(MakeScreenFont(kPGothicFamily, 10.5));
    resize(860, 560);

    txtSearch_->setObjectName("txtSearch");
    txtSearch_->setPlaceholderText(QStringLiteral("姓・名・備考で検索"));
    txtSearch_->setClearButtonEnabled(true);
    lblCount_->setObjectName("lblCount");

    grdList_->setObjectName("grdList");
    grdList_->setModel(model_);
    grdList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList_->setSortingEnabled(true);
    // Enabling sorting already sorts by whatever the header indicates, so the order is set
    // explicitly afterwards. Ascending number order is also the one the model produces without
    // sorting.
    grdList_->sortByColumn(RecordListModel::kNumber, Qt::AscendingOrder);
    grdList_->verticalHeader()->hide();
    grdList_->horizontalHeader()->setStretchLastSection(true);
    grdList_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Widths follow the window font, so setFont has to come before these measurements. With digits
    // 8 pixels wide, for instance, the number column gets 5 * 8 + 24 = 64 pixels.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int character = fontMetrics().horizontalAdvance(QChar(0x7530));  // 田
    grdList_->setColumnWidth(RecordListModel::kNumber, digit * 5 + 24);
    grdList_->setColumnWidth(RecordListModel::kSei, character * 3 + 24);
    grdList_->setColumnWidth(RecordListModel::kMei, character * 3 + 24);
    // Relies on the stroke columns standing together, directly before kSex, in the model's column
    // order.
    for (int c = RecordListModel::kStroke1; c < RecordListModel::kSex; ++c) {
        grdList_->setColumnWidth(c, character * 3 + 8);
    }
    grdList_->setColumnWidth(RecordListModel::kSex, character * 2 + 24);
    grdList_->setColumnWidth(RecordListModel::kAge, character * 3 + 24);

    // An Alt letter with no target neither types into the search nor jumps to a row.
    AltKeyGuard::Install(this, {txtSearch_, grdList_});

    auto* searchLabel = new QLabel(QStringLiteral("検索(&S):"), this);
    searchLabel->setObjectName("lblSearch");
    searchLabel->setBuddy(txtSearch_);
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close->setObjectName("cmdClose");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Esc and Ctrl+W close the window wherever the focus is in it.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(txtSearch_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCount_, 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdList_);
    layout->addLayout(bottom);

    // Runs on every change of the text, the clear button included. SetFilter resets the model and
    // the view loses its selection with it, so the first match is selected again; with no match
    // nothing is selected.
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->SetFilter(text);
        UpdateCount();
        if (model_->rowCount() > 0) grdList_->selectRow(0);
    });
    // The clicked index is not needed: the press has already made that row current, and
    // ChooseCurrent reads the current row.
    connect(grdList_, &QTableView::doubleClicked, this, [this] { ChooseCurrent(); });
    txtSearch_->installEventFilter(this);
    grdList_->installEventFilter(this);
}

// Remembers the selection as a record number, since the reset in SetRecords invalidates rows and
// indexes. On failure the records, the stamp and the end position all stay as they were, so a
// later RefreshIfChanged still sees a difference and tries again.
bool FrmList::Reload() {
    const int chosen = model_->RecordNumber(grdList_->currentIndex().row());
    // Taken before the read on purpose: if the file is written in between, the stored stamp is the
    // older one and the next check reads again. Taken afterwards, it could mark old records as
    // current.
    const QString stamp = FileStamp();
    AllRecordsResult read = ReadAllRecords(dataDir_);
    if (!read.status.ok()) {
        messages_.Show(this, QString::fromStdString(read.status.message()), MsgStyle::Exclamation,
                       kListCaption);
        return false;
    }
    model_->SetRecords(std::move(read.records));
    loadedStamp_ = stamp;
    loadedEnd_ = std::move(read.end);
    UpdateCount();
    // Without a current row RecordNumber gave 0, and record 1 is selected instead. If the search
    // hides the record, nothing is selected.
    SelectRecord(chosen > 0 ? chosen : 1);
    return true;
}

// Tries the cheap append first and falls back to a full Reload. A failure in the append step is
// not shown by itself; Reload reads everything and reports what goes wrong there.
void FrmList::RefreshIfChanged() {
    const QString stamp = FileStamp();
    if (stamp == loadedStamp_) return;
    if (TakeAppendedRecords()) {
        loadedStamp_ = stamp;
        UpdateCount();
    } else {
        Reload();
    }
}

// An add, by this program or another, only appends: reading and indexing the new records alone
// keeps the update as quick as the add, whatever the size of the database.
bool FrmList::TakeAppendedRecords() {
    AppendedRecordsResult read = ReadAppendedRecords(dataDir_, loadedEnd_);
    // Leaves before the model or loadedEnd_ is touched, so the caller can still reload from an
    // unchanged state.
    if (!read.status.ok() || !read.appended) return false;
    const int chosen = model_->RecordNumber(grdList_->currentIndex().row());
    model_->AppendRecords(std::move(read.records));
    loadedEnd_ = std::move(read.end);
    // In ascending number order the rows are only added at the end and the current row survives,
    // so selection and scroll position are left alone. In another order the model resets, and the
    // record is looked up at its new row.
    if (chosen > 0 && model_->RecordNumber(grdList_->currentIndex().row()) != chosen) {
        SelectRecord(chosen);
    }
    return true;
}

// selectRow also moves the current index, which ChooseCurrent and Reload read. RowOfRecord gives
// -1 for a record the search hides, and the selection then stays put.
void FrmList::SelectRecord(int number) {
    const int row = model_->RowOfRecord(number);
    if (row < 0) return;
    grdList_->selectRow(row);
    grdList_->scrollTo(model_->index(row, 0));
}

// Size, modification time and status-change time: a write in place changes the first two, a
// deletion's rename brings a new file with new times.
QString FrmList::FileStamp() const {
    // A fresh QFileInfo each time, so no cached file data is compared. The directory and the file
    // name are joined with no separator in between.
    const QFileInfo info(QString::fromStdString(dataDir_ + std::string(kNameFileName)));
    // A missing file gives an empty stamp, equal to the initial loadedStamp_, so nothing is loaded
    // for it before the first successful load.
    if (!info.exists()) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch());
}

// Has to be called after each change of the records or the filter, as no model signal is connected
// to it. With 120 records and 7 matches it reads "120 件中 7 件".
void FrmList::UpdateCount() {
    lblCount_->setText(
        QStringLiteral("%1 件中 %2 件").arg(model_->TotalCount()).arg(model_->rowCount()));
}

void FrmList::ChooseCurrent() {
    const QModelIndex current = grdList_->currentIndex();
    // With no current row the first one counts as chosen, so Enter works straight after a search;
    // an empty table gives -1 and emits nothing.
    const int row = current.isValid() ? current.row() : (model_->rowCount() > 0 ? 0 : -1);
    if (row >= 0) emit RecordChosen(model_->RecordNumber(row));
}

// Sees the keys of the search field and the table before they do. Returning true consumes the key,
// so Enter has the same effect in both.
bool FrmList::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnter(event)) {
        ChooseCurrent();
        return true;
    }
    if (watched == txtSearch_ && event->type() == QEvent::KeyPress) {
        // Up and down move through the table while the search field keeps the focus.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
            key == Qt::Key_PageUp) {
            // The forwarded event passes through this filter again, now with the table as the
            // watched object, so it falls through to the table and does not loop.
            QCoreApplication::sendEvent(grdList_, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmList::changeEvent(QEvent* event) {
    // ActivationChange comes when the window gains and when it loses activation; only the gain
    // leads to a check of the file.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshIfChanged();
    QWidget::changeEvent(event);
}

}  // namespace kirobu
