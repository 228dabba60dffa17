// The main window's stroke auto-fill: the counts written into the stroke boxes, the mark on a
// box filled from beyond the table, and the setting that turns the layers beyond the table off.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "app/Settings.h"

namespace kirobu {
namespace {

const QColor kFilledBeyondTableBase(255, 247, 204);  // pale yellow
const QString kStrokesCaption = QStringLiteral("画数");

}  // namespace

void FrmInput::BuildStrokeMenu() {
    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&T)"));
    settings->setObjectName("mnuSetteiMenu");
    mnuSettei = settings->menuAction();
    mnuSettei->setObjectName("mnuSettei");
    mnuOginau = settings->addAction(QStringLiteral("表にない文字も画数を補う"));
    mnuOginau->setObjectName("mnuOginau");
    mnuOginau->setCheckable(true);
    mnuOginau->setChecked(autoFill_.BeyondTable());
    connect(mnuOginau, &QAction::toggled, this, [this](bool on) {
        autoFill_.SetBeyondTable(on);
        const SettingsWrite saved = SaveFillBeyondTable(on);
        if (!saved.ok) {
            messages_.Show(this,
                           QStringLiteral("設定を保存できませんでした。次に起動したときは前の設定に"
                                          "戻ります。\nファイル: %1")
                               .arg(saved.path),
                           MsgStyle::Exclamation, kStrokesCaption);
        }
    });
}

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
        if (!fill.boxes[i]) continue;
        // Program-set text: the boxes' typing limit does not apply.
        strokeBoxes[i]->setText(QString::fromStdString(fill.boxes[i]->text));
        MarkStrokeBox(strokeBoxes[i], fill.boxes[i]->note);
    }
}

void FrmInput::MarkStrokeBox(QLineEdit* box, const std::string& note) {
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
    box->setPalette(QPalette());
    box->setToolTip(QString());
}

void FrmInput::ClearStrokeMarks() {
    for (QLineEdit* box : {txtS1, txtS2, txtS3, txtM1, txtM2, txtM3}) {
        ClearStrokeMark(box);
    }
}

}  // namespace kirobu
