// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's stroke auto-fill: the counts written into the stroke boxes, the mark on a
// box filled from beyond the table, the setting that turns the layers beyond the table off and
// the counting school.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include "app/CandidateWindow.h"
#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "app/Settings.h"
#include "app/ToQString.h"

namespace kirobu {
namespace {

// Fills the stroke boxes from a name through autoFill_, which holds both settings: whether to go
// beyond the table, and the counting school. The menu handlers change autoFill_ first and save
// last, so a failed save brings a message while the choice stays in force. The background colour
// doubles as state: ShowSchool tells a marked box by comparing its Base colour with this constant.
// Unmarked boxes take their tooltip from lblSchool, so the label has to be set before they are.
const QColor kFilledBeyondTableBase(255, 247, 204);  // pale yellow
const QString kStrokesCaption = QStringLiteral("画数");

QString SchoolText(CountingSchool school) {
    return ToQString(CountingSchoolName(school));
}

}  // namespace

void FrmInput::BuildStrokeMenu() {
    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&T)"));
    settings->setObjectName("mnuSetteiMenu");
    mnuSettei = settings->menuAction();
    mnuSettei->setObjectName("mnuSettei");
    mnuOginau = settings->addAction(QStringLiteral("表にない文字も画数を補う(&O)"));
    mnuOginau->setObjectName("mnuOginau");
    mnuOginau->setCheckable(true);
    // Set before the connect below, so restoring the user's choice does not run the handler and
    // save it again.
    mnuOginau->setChecked(autoFill_.BeyondTable());
    connect(mnuOginau, &QAction::toggled, this, [this](bool on) {
        autoFill_.SetBeyondTable(on);
        ShowSettingsFailure(SaveFillBeyondTable(on));
    });
    BuildSchoolMenu(settings);
    // Needs mnuOginau from above, and the school label and stroke boxes must already exist.
    ShowSchool();
}

// 設定 → 画数の数え方: the two schools as one exclusive choice.
void FrmInput::BuildSchoolMenu(QMenu* settings) {
    QMenu* schools = settings->addMenu(QStringLiteral("画数の数え方(&K)"));
    schools->setObjectName("mnuKazoekataMenu");
    mnuKazoekata = schools->menuAction();
    mnuKazoekata->setObjectName("mnuKazoekata");
    // A QActionGroup is exclusive by default, so checking one school unchecks the other.
    auto* group = new QActionGroup(schools);
    const struct {
        CountingSchool school;
        const char* accessKey;
        // Points at the member that receives the action, which lets one loop set both.
        QAction** action;
        const char* objectName;
    } entries[] = {{CountingSchool::Shin, "(&S)", &mnuShinjitai, "mnuShinjitai"},
                   {CountingSchool::Kyu, "(&Q)", &mnuKyujitai, "mnuKyujitai"}};
    for (const auto& entry : entries) {
        QAction* action = schools->addAction(SchoolText(entry.school) + entry.accessKey);
        action->setObjectName(entry.objectName);
        action->setCheckable(true);
        action->setChecked(autoFill_.School() == entry.school);
        group->addAction(action);
        // Copied out because the lambda outlives the local table that entry refers to.
        const CountingSchool school = entry.school;
        // Uses triggered rather than toggled: setChecked above does not emit it, and a switch
        // emits it once although two actions change state.
        connect(action, &QAction::triggered, this, [this, school] { SetSchool(school); });
        *entry.action = action;
    }
}

void FrmInput::SetSchool(CountingSchool school) {
    // Choosing the school that is already checked still emits triggered; it ends here without a
    // save.
    if (school == autoFill_.School()) return;
    // Comes before the calls below because ShowSchool and the candidate window's school callback
    // both read it from autoFill_. Counts already in the boxes stay; the new school applies from
    // the next fill.
    autoFill_.SetSchool(school);
    ShowSchool();
    if (frmKouho_) frmKouho_->SchoolChanged();
    ShowSettingsFailure(SaveCountingSchool(school));
}

void FrmInput::ShowSchool() {
    const bool kyu = autoFill_.School() == CountingSchool::Kyu;
    lblSchool->setText(kyu ? QStringLiteral("画数: 旧字体") : QString());
    lblSchool->setToolTip(kyu ? QStringLiteral("画数の数え方: ") + SchoolText(autoFill_.School())
                              : QString());
    // 表にない文字も画数を補う is a choice of the 新字体 counting; the 旧字体 one always uses its
    // data.
    mnuOginau->setEnabled(!kyu);
    for (QLineEdit* box : {txtS1, txtS2, txtS3, txtM1, txtM2, txtM3}) {
        // A marked box keeps its colour and its note; the others pick up the label's new tooltip,
        // which is empty for Shin.
        if (box->palette().color(QPalette::Base) != kFilledBeyondTableBase) ClearStrokeMark(box);
    }
}

void FrmInput::ShowSettingsFailure(const Status& saved) {
    if (saved.ok()) return;
    messages_.Show(this, QString::fromStdString(saved.message()), MsgStyle::Exclamation,
                   kStrokesCaption);
}

// Also serves the candidate window through its beyondTable callback, so a failure met there is
// shown by this window.
const KanjiDictionary* FrmInput::BeyondTableFor(std::string_view name) {
    std::string failure;
    const KanjiDictionary* dictionary = autoFill_.DictionaryFor(name, failure);
    ShowStrokeFailure(failure);
    return dictionary;
}

void FrmInput::ShowStrokeFailure(const std::string& failure) {
    if (!failure.empty()) {
        messages_.Show(this, QString::fromStdString(failure), MsgStyle::Exclamation,
                       kStrokesCaption);
    }
}

void FrmInput::FillStrokeBoxes(const QLineEdit* nameBox,
                               const std::array<QLineEdit*, 3>& strokeBoxes) {
    if (!IsNewEntry()) {
        return;
    }
    const NameFill fill = autoFill_.Fill(nameBox->text().toStdString());
    ShowStrokeFailure(fill.failure);
    for (std::size_t i = 0; i < strokeBoxes.size(); ++i) {
        // A box without a result keeps both its text and its mark.
        if (!fill.boxes[i]) continue;
        // Program-set text: the boxes' typing limit does not apply.
        strokeBoxes[i]->setText(QString::fromStdString(fill.boxes[i]->text));
        MarkStrokeBox(strokeBoxes[i], fill.boxes[i]->note);
    }
}

void FrmInput::MarkStrokeBox(QLineEdit* box, const std::string& note) {
    // An empty note means the count needs no mark, so one left by an earlier fill is removed.
    if (note.empty()) {
        ClearStrokeMark(box);
        return;
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kFilledBeyondTableBase);
    box->setPalette(palette);
    box->setToolTip(QString::fromStdString(note));
}

void FrmInput::ClearStrokeMark(QLineEdit* box) {
    // A default palette drops the box's own Base colour and lets it inherit again, after which
    // ShowSchool treats the box as unmarked.
    box->setPalette(QPalette());
    box->setToolTip(lblSchool->toolTip());
}

// Clears marked boxes too, unlike the loop in ShowSchool.
void FrmInput::ClearStrokeMarks() {
    for (QLineEdit* box : {txtS1, txtS2, txtS3, txtM1, txtM2, txtM3}) {
        ClearStrokeMark(box);
    }
}

}  // namespace kirobu
