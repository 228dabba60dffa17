// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CandidateModel.h"

#include <algorithm>
#include <utility>

#include "app/RowFollower.h"
#include "app/ToQString.h"

namespace kirobu {

// Presents a ranking to Qt's views through rows_, a list of indexes that filtering replaces and
// sorting reorders while ranking_ stays as it is. SetRanking and SetRows swap their data and call
// SortShownRows inside one model reset, so views see the rows already in the chosen order. A sort
// reports a layout change instead, which lets the current and selected rows survive.
CandidateModel::CandidateModel(QObject* parent) : QAbstractTableModel(parent) {}

void CandidateModel::SetRanking(Ranking ranking, std::vector<std::uint32_t> rows) {
    beginResetModel();
    // Both are replaced within one reset, because the old rows index the old ranking.
    ranking_ = std::move(ranking);
    rows_ = std::move(rows);
    SortShownRows();
    endResetModel();
}

// The rows must index the ranking set last; they are not checked here.
void CandidateModel::SetRows(std::vector<std::uint32_t> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    SortShownRows();
    endResetModel();
}

void CandidateModel::Clear() {
    SetRanking({}, {});
}

// Goes through two lists: with rows_ {4, 9}, table row 1 gives ranking_.rows[9]. The row must be
// from 0 to rowCount() - 1, as it is not checked.
Candidate CandidateModel::CandidateAt(int row) const {
    return ranking_.CandidateOf(ranking_.rows[rows_[static_cast<std::size_t>(row)]]);
}

const NameJudgement& CandidateModel::JudgementAt(int row) const {
    return ranking_.JudgementOf(ranking_.rows[rows_[static_cast<std::size_t>(row)]]);
}

// Zero under a valid parent: the cells of a table have no children.
int CandidateModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CandidateModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCandidateColumnCount;
}

QVariant CandidateModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto column = static_cast<CandidateColumn>(index.column());
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(
            CellText(ranking_, rows_[static_cast<std::size_t>(index.row())], column));
    }
    if (role == Qt::TextAlignmentRole) {
        const bool number = column == CandidateColumn::Score || column == CandidateColumn::Strokes;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant CandidateModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const auto column = static_cast<CandidateColumn>(section);
    std::string_view text;
    if (role == Qt::DisplayRole) text = ColumnTitle(column);
    if (role == Qt::ToolTipRole) text = ColumnToolTip(column);
    if (text.empty()) return {};
    return ToQString(text);
}

// The current and selected rows stay on their names.
void CandidateModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kCandidateColumnCount) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, on which selection models turn their selection into persistent
    // indexes; taken earlier, the list would miss those.
    const QModelIndexList before = persistentIndexList();
    const RowFollower follower(before, rows_);
    sortColumn_ = static_cast<CandidateColumn>(column);
    descending_ = order == Qt::DescendingOrder;
    SortShownRows();
    changePersistentIndexList(before, follower.After(*this, rows_, ranking_.rows.size()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Rows arrive in ranking order, which is score descending; any other order is sorted anew.
void CandidateModel::SortShownRows() {
    if (sortColumn_ == CandidateColumn::Score && descending_) {
        // Ascending indexes are descending scores: {7, 2, 5} becomes {2, 5, 7}, the best score
        // first.
        std::sort(rows_.begin(), rows_.end());
        return;
    }
    SortRows(rows_, ranking_, sortColumn_, descending_);
}

}  // namespace kirobu
