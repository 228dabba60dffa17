// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <vector>

#include "naming/Candidate.h"
#include "naming/CandidateColumns.h"
#include "naming/Ranking.h"

namespace kirobu {

// The candidate list as a table: the rows of a ranking that pass the filter, in ranking order
// or sorted by a column. Cells are the naming core's texts; nothing is copied per row.
class CandidateModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CandidateModel(QObject* parent = nullptr);

    // A new ranking (another family name or age class) and the rows of it to show.
    void SetRanking(Ranking ranking, std::vector<std::uint32_t> rows);
    // Other rows of the same ranking (a changed filter); the current sort order is kept.
    void SetRows(std::vector<std::uint32_t> rows);
    void Clear();

    Candidate CandidateAt(int row) const;
    const NameJudgement& JudgementAt(int row) const;
    const Ranking& CurrentRanking() const { return ranking_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void SortShownRows();

    Ranking ranking_;
    std::vector<std::uint32_t> rows_;  // indexes into ranking_.rows
    CandidateColumn sortColumn_ = CandidateColumn::Score;
    bool descending_ = true;
};

}  // namespace kirobu
