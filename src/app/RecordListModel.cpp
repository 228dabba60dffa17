#include "app/RecordListModel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "person/ListItems.h"

namespace kirobu {
namespace {

std::int16_t Stroke(const NameRecord& record, int i) {
    return record.strokes[static_cast<std::size_t>(i)];
}

std::string_view FirstLine(std::string_view memo) {
    memo = TrimSpaces(memo);
    return memo.substr(0, memo.find_first_of("\r\n"));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The value a column sorts by: numbers as numbers, texts by their UTF-8 bytes (code point order).
struct SortKey {
    int number = 0;
    std::string_view text;
    auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(const NameRecord& record, std::size_t recordIndex, int column) {
    using C = RecordListModel::Column;
    switch (column) {
        case C::kNumber:
            return {static_cast<int>(recordIndex), {}};
        case C::kSei:
            return {0, TrimTrailingSpaces(record.姓)};
        case C::kMei:
            return {0, TrimTrailingSpaces(record.名)};
        case C::kSex:
            return {record.性別, {}};
        case C::kAge:
            return {record.年齢, {}};
        case C::kMemo:
            return {0, FirstLine(record.備考)};
        default:
            return {Stroke(record, column - C::kStroke1), {}};
    }
}

}  // namespace

RecordListModel::RecordListModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordListModel::SetRecords(std::vector<NameRecord> records) {
    beginResetModel();
    records_ = std::move(records);
    index_ = RecordSearchIndex(records_);
    ApplyFilterAndSort();
    endResetModel();
}

void RecordListModel::SetFilter(const QString& text) {
    beginResetModel();
    filter_ = text.toStdString();
    ApplyFilterAndSort();
    endResetModel();
}

void RecordListModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged();
    sortColumn_ = column;
    sortOrder_ = order;
    ApplyFilterAndSort();
    emit layoutChanged();
}

void RecordListModel::ApplyFilterAndSort() {
    rows_ = index_.Filter(filter_);
    if (sortColumn_ == kNumber && sortOrder_ == Qt::AscendingOrder) return;  // already in order
    const int column = sortColumn_;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    std::stable_sort(rows_.begin(), rows_.end(), [&](std::size_t a, std::size_t b) {
        const SortKey ka = KeyOf(records_[a], a, column);
        const SortKey kb = KeyOf(records_[b], b, column);
        return descending ? kb < ka : ka < kb;
    });
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant RecordListModel::DisplayText(const NameRecord& record, std::size_t recordIndex,
                                      int column) const {
    switch (column) {
        case kNumber:
            return static_cast<int>(recordIndex + 1);
        case kSei:
            return FromUtf8(TrimTrailingSpaces(record.姓));
        case kMei:
            return FromUtf8(TrimTrailingSpaces(record.名));
        case kSex:
            return FromUtf8(ItemOfCode(kSexItems, record.性別));
        case kAge:
            return FromUtf8(ItemOfCode(kAgeItems, record.年齢));
        case kMemo:
            return FromUtf8(FirstLine(record.備考));
        default:
            return static_cast<int>(Stroke(record, column - kStroke1));
    }
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::size_t recordIndex = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return DisplayText(records_[recordIndex], recordIndex, index.column());
    }
    if (role == Qt::TextAlignmentRole) {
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

int RecordListModel::RecordNumber(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)] + 1);
}

int RecordListModel::RowOfRecord(int number) const {
    const auto found = std::find(rows_.begin(), rows_.end(), static_cast<std::size_t>(number - 1));
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

}  // namespace kirobu
