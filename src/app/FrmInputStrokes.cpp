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
#include "namedb/DbMessage.h"
#include "strokes/FillStrokes.h"

namespace kirobu {
namespace {

const QColor kFilledBeyondTableBase(255, 247, 204);  // pale yellow
const QString kStrokesCaption = QStringLiteral("画数");

bool BeyondTable(StrokeSource source) {
    return source == StrokeSource::Kanji || source == StrokeSource::Kana ||
           source == StrokeSource::Repeat;
}

QString FilledBeyondTableNote(const StrokeCount& count) {
    QString where;
    switch (count.source) {
        case StrokeSource::Kanji:
            where = QStringLiteral("漢字辞書の画数");
            break;
        case StrokeSource::Kana:
            where = QStringLiteral("元のかなから求めた画数");
            break;
        default:
            where = QStringLiteral("前の文字から求めた画数");
            break;
    }
    return QStringLiteral(
               "表にない文字です。%1 %2 を入れました。数え方は流派によって違うことがあります。")
        .arg(where)
        .arg(count.strokes);
}

}  // namespace

void FrmInput::BuildStrokeMenu() {
    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&T)"));
    settings->setObjectName("mnuSetteiMenu");
    mnuSettei = settings->menuAction();
    mnuSettei->setObjectName("mnuSettei");
    mnuOginau = settings->addAction(QStringLiteral("表にない文字も画数を補う"));
    mnuOginau->setObjectName("mnuOginau");
    mnuOginau->setCheckable(true);
    mnuOginau->setChecked(LoadFillBeyondTable());
    connect(mnuOginau, &QAction::toggled, this, [this](bool on) {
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
    if (!mnuOginau->isChecked()) return nullptr;
    // The kanji data is read only when a name first needs more than the table.
    if (!kanji_ && NeedsBeyondTable(name)) {
        KanjiDictionaryLoad load = LoadKanjiDictionary(readOnlyDir_);
        if (load.error != DictionaryError::None) {
            messages_.Show(this,
                           QString::fromStdString(KanjiDictionaryFailure(
                               load, readOnlyDir_, ReasonText(load.errnoValue))),
                           MsgStyle::Exclamation, kStrokesCaption);
        }
        kanji_ = std::move(load.dictionary);
    }
    static const KanjiDictionary kNotYetNeeded;
    return kanji_ ? &*kanji_ : &kNotYetNeeded;
}

void FrmInput::FillStrokeBoxes(const QLineEdit* nameBox,
                               const std::array<QLineEdit*, 3>& strokeBoxes) {
    if (!IsNewEntry()) {
        return;
    }
    const std::string name = nameBox->text().toStdString();
    const auto counts = FillStrokeCounts(name, BeyondTableFor(name));
    for (std::size_t i = 0; i < strokeBoxes.size(); ++i) {
        if (!counts[i]) continue;
        // Program-set text: the boxes' typing limit does not apply.
        strokeBoxes[i]->setText(QString::number(counts[i]->strokes));
        MarkStrokeBox(strokeBoxes[i], *counts[i]);
    }
}

void FrmInput::MarkStrokeBox(QLineEdit* box, const StrokeCount& count) {
    if (!BeyondTable(count.source)) {
        ClearStrokeMark(box);
        return;
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kFilledBeyondTableBase);
    box->setPalette(palette);
    box->setToolTip(FilledBeyondTableNote(count));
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
