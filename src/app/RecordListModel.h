// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <QCollatorSortKey>
#include <array>
#include <cstddef>
#include <vector>

#include "namedb/NameRecord.h"
#include "namedb/RecordSearch.h"

namespace kirobu {

// All records of Name.txt as a table (番号, 姓, 名, the six counts, 性別, 年齢, the memo's
// first line), narrowed by a search text and sorted by any column: numbers numerically, texts in
// the Japanese collation. The records and their search keys are made once per load, a text
// column's collation keys at its first sort; a keystroke only filters and sorts indices.
class RecordListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kNumber, kSei, kMei, kStroke1, kSex = kStroke1 + 6, kAge, kMemo, kColumnCount };

    explicit RecordListModel(QObject* parent = nullptr);

    void SetRecords(std::vector<NameRecord> records);
    // Adds records that follow the ones shown, as a file that grew gives them.
    void AppendRecords(std::vector<NameRecord> records);
    void SetFilter(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The 1-based record number of a row of the (filtered, sorted) table.
    int RecordNumber(int row) const;
    int TotalCount() const { return static_cast<int>(records_.size()); }
    // The row showing record number n, or -1 when it is filtered out.
    int RowOfRecord(int number) const;

private:
    void ApplyFilterAndSort();
    QVariant DisplayText(const NameRecord& record, std::size_t recordIndex, int column) const;
    // The collation keys of a text column (姓, 名, 備考), one per record.
    const std::vector<QCollatorSortKey>& CollationKeys(int column);

    std::vector<NameRecord> records_;
    RecordSearchIndex index_;
    std::string filter_;
    std::vector<std::size_t> rows_;  // indices into records_, in display order
    QCollator collator_;
    std::array<std::vector<QCollatorSortKey>, 3> collationKeys_;  // 姓, 名, 備考; empty: not yet
    int sortColumn_ = kNumber;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace kirobu
