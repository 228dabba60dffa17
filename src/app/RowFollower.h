// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QModelIndexList>
#include <cstddef>
#include <vector>

namespace kirobu {

// Keeps a table model's persistent indexes (a view's current and selected rows) on their items
// while the model sorts its rows anew, each row the index of an item: made from the persistent
// indexes before the sort, it gives their places after it, for changePersistentIndexList.
template <typename Row>
class RowFollower {
public:
    RowFollower(const QModelIndexList& before, const std::vector<Row>& rows) {
        items_.reserve(static_cast<std::size_t>(before.size()));
        for (const QModelIndex& index : before) {
            items_.push_back(rows[static_cast<std::size_t>(index.row())]);
            columns_.push_back(index.column());
        }
    }

    // The same items in rows, now sorted; itemCount is the number of items rows index into. An
    // item no longer shown gives an invalid index.
    QModelIndexList After(const QAbstractItemModel& model, const std::vector<Row>& rows,
                          std::size_t itemCount) const {
        std::vector<int> rowOf(itemCount, -1);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rowOf[rows[row]] = static_cast<int>(row);
        }
        QModelIndexList after;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            after.append(model.index(rowOf[items_[i]], columns_[i]));
        }
        return after;
    }

private:
    std::vector<Row> items_;
    std::vector<int> columns_;
};

}  // namespace kirobu
