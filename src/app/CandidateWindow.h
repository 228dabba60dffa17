// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "divination/CheckInput.h"
#include "naming/AvoidList.h"
#include "naming/Candidate.h"
#include "naming/CandidateList.h"
#include "strokes/KanjiDictionary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace kirobu {

class CandidateModel;

// What the candidate window needs of the main window.
struct CandidateHost {
    // What the stroke fill consults beyond the table for a name (nullptr: the table alone).
    std::function<const KanjiDictionary*(std::string_view)> beyondTable;
    // Divines the fields as 占う does: a report window, or the input error's message.
    std::function<void(const InputFields&)> divine;
    // Puts the fields into the main window's new-entry mode.
    std::function<void(const InputFields&)> enterNew;
    // The counting school the main window counts by (unset: 新字体).
    std::function<CountingSchool()> school;
};

// 名前の候補: the given-name candidates for a family name, ranked by the divination engine,
// filtered as the user types, each openable as a full report or as a new entry; the current
// row's score is explained grid by grid below the list.
class CandidateWindow : public QMainWindow {
    Q_OBJECT
public:
    CandidateWindow(std::shared_ptr<const CandidateSet> candidates, AvoidList avoid,
                    CandidateHost host, QWidget* parent);

    // Takes the family name, its three stroke boxes, the sex and the age class as the main
    // window has them, and ranks anew.
    void TakeFields(const InputFields& fields);

    // Ranks anew under the counting school the main window now counts by; the current row
    // stays on its name while the ranking still holds it. The stroke boxes keep their counts.
    void SchoolChanged();

    // The fields of the current row's name with the window's family name, sex and age class;
    // the given name's stroke boxes hold its counts, empty for an absent character.
    std::optional<InputFields> CurrentRowFields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QWidget* client);
    // The three stroke boxes from the family name as it is now, through the stroke lookup.
    void RefillFamilyStrokes();
    // Judges every candidate, and those composed for a whole reading, for the family name and
    // age class, then filters.
    void Rerank();
    // Filters the current ranking again (reading, characters, length, sex, the check boxes);
    // a reading that composes other spellings ranks anew.
    void Refilter();
    void ShowCount(const QString& problem = {});
    void UpdateButtons();
    void ShowBreakdown();
    // The row showing the name with this reading, -1 when none does.
    int RowOf(std::string_view name, std::string_view reading) const;
    CountingSchool School() const;
    void DivineCurrentRow();
    void EnterCurrentRow();

    // The controls, named as their objectNames (txtS1..txtS3 for txtS).
    QLineEdit* txtSei;
    std::array<QLineEdit*, 3> txtS;
    QComboBox* cboSex;
    QComboBox* cboAge;
    QLineEdit* txtYomi;
    QLineEdit* txtMoji;
    QComboBox* cboLength;
    QCheckBox* chkKyo;
    QCheckBox* chkKoseki;
    QCheckBox* chkSeibetsu;
    QTableView* tblKouho;
    QPlainTextEdit* txtUchiwake;
    QLabel* lblCount;
    QPushButton* cmdUranau;
    QPushButton* cmdShinki;

    CandidateModel* model_;
    std::shared_ptr<const CandidateSet> candidates_;
    AvoidList avoid_;
    CandidateHost host_;
    bool rankingValid_ = false;
    std::size_t avoided_ = 0;  // rows the last filter left out for the avoid list
};

}  // namespace kirobu
