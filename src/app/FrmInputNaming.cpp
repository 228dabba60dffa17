// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of 名付け: the menu, the candidate window it opens, and the two things
// that window asks of the main window (a report, a new entry).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <array>
#include <memory>

#include "app/CandidateWindow.h"
#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "naming/AvoidList.h"
#include "naming/CandidateList.h"

namespace kirobu {
namespace {

const QString kCandidatesCaption = QStringLiteral("名前の候補");

}  // namespace

void FrmInput::BuildNamingMenu() {
    // Z, not N: Alt+N is 次へ's in browse mode, and a shared letter would only move the focus.
    QMenu* naming = menuBar()->addMenu(QStringLiteral("名付け(&Z)"));
    naming->setObjectName("mnuNazukeMenu");
    mnuNazuke = naming->menuAction();
    mnuNazuke->setObjectName("mnuNazuke");
    mnuKouho = naming->addAction(QStringLiteral("名前の候補を探す(&S)..."));
    mnuKouho->setObjectName("mnuKouho");
    connect(mnuKouho, &QAction::triggered, this, &FrmInput::OpenCandidates);
}

// The candidate file is read when the window is first opened; the window then lives until the
// main window goes, and each opening takes the main window's family name, sex and age anew.
void FrmInput::OpenCandidates() {
    if (!frmKouho_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        CandidateLoad load = LoadCandidates(readOnlyDir_);
        Expected<AvoidList> avoid = LoadAvoidList(configDir_, readOnlyDir_);
        QGuiApplication::restoreOverrideCursor();
        for (const Status* status : {&load.status(), &avoid.status()}) {
            if (status->ok()) continue;
            messages_.Show(this, QString::fromStdString(status->message()), MsgStyle::Exclamation,
                           kCandidatesCaption);
            return;
        }
        CandidateHost host;
        host.beyondTable = [this](std::string_view name) { return BeyondTableFor(name); };
        host.divine = [this](const InputFields& fields) { DivineFields(fields); };
        host.enterNew = [this](const InputFields& fields) { EnterNewEntryWith(fields); };
        host.school = [this] { return autoFill_.School(); };
        frmKouho_ = new CandidateWindow(std::move(*load), std::move(*avoid), std::move(host), this);
        AddHelpKey(frmKouho_, help_, QStringLiteral("nazuke"));
    }
    frmKouho_->TakeFields(Fields());
    frmKouho_->show();
    frmKouho_->raise();
    frmKouho_->activateWindow();
}

void FrmInput::EnterNewEntryWith(const InputFields& fields) {
    StartNewEntry();
    // In new-entry mode the names fill their stroke boxes; counts the user gave otherwise in
    // the candidate window replace the filled ones.
    txtSei->setText(QString::fromStdString(fields.sei));
    txtMei->setText(QString::fromStdString(fields.mei));
    const std::array<QLineEdit*, 6> boxes{txtS1, txtS2, txtS3, txtM1, txtM2, txtM3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString count = QString::fromStdString(fields.strokes[i]);
        if (boxes[i]->text() != count) {
            boxes[i]->setText(count);
            ClearStrokeMark(boxes[i]);
        }
    }
    cboSex->setCurrentIndex(fields.sexIndex);
    cboAge->setCurrentIndex(fields.ageIndex);
    raise();
    activateWindow();
    txtMemo->setFocus();
}

}  // namespace kirobu
