// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordListModel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/RowFollower.h"
#include "app/ToQString.h"
#include "person/ListItems.h"

namespace kirobu {
namespace {

// i counts from 0 and is not checked here; callers pass a stroke column minus kStroke1.
std::int16_t Stroke(const NameRecord& record, int i) {
    return record.strokes[static_cast<std::size_t>(i)];
}

// Trims before cutting, and with no line break find_first_of gives npos, which keeps the whole
// text. "友人\r\n東京" gives "友人". The result is a view into the memo and must not outlive it.
std::string_view FirstLine(std::string_view memo) {
    memo = TrimSpaces(memo);
    return memo.substr(0, memo.find_first_of("\r\n"));
}

bool IsTextColumn(int column) {
    return column == RecordListModel::kSei || column == RecordListModel::kMei ||
           column == RecordListModel::kMemo;
}

// Meaningful only for columns that pass IsTextColumn: any column besides kSei and kMei lands in
// the memo's slot.
std::size_t TextColumnSlot(int column) {
    return column == RecordListModel::kSei ? 0 : column == RecordListModel::kMei ? 1 : 2;
}

// Gives the same trimmed text that DisplayText shows, so the sort order agrees with what the user
// sees.
std::string_view ColumnText(const NameRecord& record, int column) {
    switch (column) {
        case RecordListModel::kSei:
            return TrimTrailingSpaces(record.姓);
        case RecordListModel::kMei:
            return TrimTrailingSpaces(record.名);
        default:
            return FirstLine(record.備考);
    }
}

// The value a number column sorts by.
int NumberOf(const NameRecord& record, std::size_t recordIndex, int column) {
    using C = RecordListModel::Column;
    // Sex and age sort by their stored codes, not by the words shown. The index here counts from 0
    // while the table shows it plus 1, which doesn't alter the order.
    switch (column) {
        case C::kNumber:
            return static_cast<int>(recordIndex);
        case C::kSex:
            return record.性別;
        case C::kAge:
            return record.年齢;
        default:
            return Stroke(record, column - C::kStroke1);
    }
}

}  // namespace

// The collator is fixed to Japanese, so names sort alike whatever the system locale is.
RecordListModel::RecordListModel(QObject* parent)
    : QAbstractTableModel(parent), collator_(QLocale(QLocale::Japanese, QLocale::Japan)) {}

// Keys are made at the first sort by a text column and then kept, so changing the filter or the
// direction doesn't build them again. They are indexed by record, not by row.
const std::vector<QCollatorSortKey>& RecordListModel::CollationKeys(int column) {
    std::vector<QCollatorSortKey>& keys = collationKeys_[TextColumnSlot(column)];
    if (keys.empty()) {
        keys.reserve(records_.size());
        for (const NameRecord& record : records_) {
            keys.push_back(collator_.sortKey(ToQString(ColumnText(record, column))));
        }
    }
    return keys;
}

// The filter and sort order survive a reload. The old keys are cleared before ApplyFilterAndSort,
// which may need keys for the new records, and the index is built from records_ after the move.
void RecordListModel::SetRecords(std::vector<NameRecord> records) {
    beginResetModel();
    for (auto& keys : collationKeys_) keys.clear();
    records_ = std::move(records);
    index_ = RecordSearchIndex(records_);
    ApplyFilterAndSort();
    endResetModel();
}

void RecordListModel::AppendRecords(std::vector<NameRecord> records) {
    const std::size_t first = records_.size();
    // The index reads the new records before the insert below moves their contents away.
    index_.Append(records);
    records_.insert(records_.end(), std::make_move_iterator(records.begin()),
                    std::make_move_iterator(records.end()));
    if (sortColumn_ != kNumber || sortOrder_ != Qt::AscendingOrder) {
        beginResetModel();
        ApplyFilterAndSort();
        endResetModel();
        return;
    }
    // In number order the new rows that match the search come last.
    const std::vector<std::size_t> matches = index_.Filter(filter_, first);
    // No visible row changes, so the views need no signal; the records themselves are already
    // stored.
    if (matches.empty()) return;
    const int firstRow = rowCount();
    // The last row is inclusive, hence the - 1: with 10 rows and 3 matches, rows 10 to 12 are
    // announced. rows_ may change only between the begin and end calls.
    beginInsertRows({}, firstRow, firstRow + static_cast<int>(matches.size()) - 1);
    rows_.insert(rows_.end(), matches.begin(), matches.end());
    endInsertRows();
}

void RecordListModel::SetFilter(const QString& text) {
    beginResetModel();
    filter_ = text.toStdString();
    ApplyFilterAndSort();
    endResetModel();
}

// The current and selected rows stay on their records.
void RecordListModel::sort(int column, Qt::SortOrder order) {
    // Announced as a layout change and not as a reset, which would make the views drop their
    // selection.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Built while rows_ still has the old order; once ApplyFilterAndSort has run, the old rows
    // could no longer be matched to their records.
    const RowFollower follower(before, rows_);
    sortColumn_ = column;
    sortOrder_ = order;
    ApplyFilterAndSort();
    changePersistentIndexList(before, follower.After(*this, rows_, records_.size()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Fills rows_ with the record indexes that match, in display order. It sends no signals, so
// callers wrap it in a reset or a layout change. The early return relies on Filter giving the
// matches in record order.
void RecordListModel::ApplyFilterAndSort() {
    rows_ = index_.Filter(filter_);
    if (sortColumn_ == kNumber && sortOrder_ == Qt::AscendingOrder) return;  // already in order
    const int column = sortColumn_;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Descending swaps the operands instead of negating the result: negation would make equal
    // values count as less than each other, which std::stable_sort does not allow.
    const auto less = [descending](const auto& a, const auto& b) {
        return descending ? b < a : a < b;
    };
    if (IsTextColumn(column)) {
        const std::vector<QCollatorSortKey>& keys = CollationKeys(column);
        // The sort is stable, so people with equal names stay in ascending record number, in
        // descending order too.
        std::stable_sort(rows_.begin(), rows_.end(), [&](std::size_t a, std::size_t b) {
            const int order = keys[a].compare(keys[b]);
            return descending ? order > 0 : order < 0;
        });
        return;
    }
    std::stable_sort(rows_.begin(), rows_.end(), [&](std::size_t a, std::size_t b) {
        return less(NumberOf(records_[a], a, column), NumberOf(records_[b], b, column));
    });
}

// A table has no rows below its cells, so a valid parent gives 0; the same holds for the columns.
int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Numbers are returned as integers and the rest as text. Record numbers start at 1, so index 0
// shows as 1.
QVariant RecordListModel::DisplayText(const NameRecord& record, std::size_t recordIndex,
                                      int column) const {
    switch (column) {
        case kNumber:
            return static_cast<int>(recordIndex + 1);
        case kSei:
            return ToQString(TrimTrailingSpaces(record.姓));
        case kMei:
            return ToQString(TrimTrailingSpaces(record.名));
        case kSex:
            return ToQString(ItemOfCode(kSexItems, record.性別));
        case kAge:
            return ToQString(ItemOfCode(kAgeItems, record.年齢));
        case kMemo:
            return ToQString(FirstLine(record.備考));
        default: {
            // An absent character (count 0) shows empty, as in the main window.
            const std::int16_t strokes = Stroke(record, column - kStroke1);
            return strokes == 0 ? QVariant(QString()) : QVariant(static_cast<int>(strokes));
        }
    }
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::size_t recordIndex = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return DisplayText(records_[recordIndex], recordIndex, index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        // Only the record number and stroke counts align right; sex and age are shown as words and
        // align left.
        const bool number =
            index.column() == kNumber || (index.column() >= kStroke1 && index.column() < kSex);
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const std::array<const char*, kColumnCount> kHeaders{"番号",  "姓",    "名",    "画数1",
                                                                "画数2", "画数3", "画数4", "画数5",
                                                                "画数6", "性別",  "年齢",  "備考"};
    if (section < 0 || section >= kColumnCount) return {};
    return QString::fromUtf8(kHeaders[static_cast<std::size_t>(section)]);
}

// Returns 0 when there is no such row, including the -1 of an invalid index; real record numbers
// start at 1. With rows_ holding 4, 0, 2, row 0 is record 5.
int RecordListModel::RecordNumber(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)] + 1);
}

// Searches from the front, since rows_ can be in any sort order. With rows_ holding 4, 0, 2,
// record 1 is at row 1. Number 0 wraps to the largest size_t, matches nothing and gives -1.
int RecordListModel::RowOfRecord(int number) const {
    const auto found = std::find(rows_.begin(), rows_.end(), static_cast<std::size_t>(number - 1));
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

}  // namespace kirobu
