// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kirobu {

// Returns the box before it is shown. The caller owns it, yet it is also a child of parent, so it
// has to be destroyed before parent is, or it would be deleted twice.
std::unique_ptr<QMessageBox> MakeSaveQuestion(QWidget* parent, const QString& text,
                                              const QString& caption) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, caption, text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Only the texts change; the buttons keep their standard identities, which is what exec()
    // returns and AskToSave compares.
    box->button(QMessageBox::Save)->setText(QStringLiteral("保存(&S)"));
    box->button(QMessageBox::Discard)->setText(QStringLiteral("保存しない(&N)"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル(&C)"));
    box->setDefaultButton(QMessageBox::Save);
    // Esc and the title bar's close button count as キャンセル, so dismissing the question never
    // discards anything.
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

namespace {

// Anything other than save or discard is taken as Cancel, the answer that loses no data.
MsgAnswer AskToSave(QWidget* parent, const QString& text, const QString& caption) {
    const std::unique_ptr<QMessageBox> box = MakeSaveQuestion(parent, text, caption);
    switch (box->exec()) {
        case QMessageBox::Save:
            return MsgAnswer::Save;
        case QMessageBox::Discard:
            return MsgAnswer::Discard;
        default:
            return MsgAnswer::Cancel;
    }
}

}  // namespace

// The save question has its own buttons and answers and is handled apart; the other styles return
// only Ok or Cancel.
MsgAnswer QtMessageBoxes::Show(QWidget* parent, const QString& text, MsgStyle style,
                               const QString& caption) {
    if (style == MsgStyle::SaveDiscardCancel) {
        return AskToSave(parent, text, caption);
    }
    const QMessageBox::StandardButtons buttons = style == MsgStyle::OkCancelExclamation
                                                     ? QMessageBox::Ok | QMessageBox::Cancel
                                                     : QMessageBox::Ok;
    const QMessageBox::Icon icon =
        style == MsgStyle::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // In a box with OK alone, Esc presses OK, so such a message always returns Ok.
    box.setEscapeButton(style == MsgStyle::OkCancelExclamation ? QMessageBox::Cancel
                                                               : QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // button() gives null when the box was made without Cancel, as it is for the plain styles.
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) {
        cancel->setText(QStringLiteral("キャンセル"));
    }
    return box.exec() == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

MessageBoxes& DefaultMessageBoxes() {
    // Created at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static QtMessageBoxes boxes;
    return boxes;
}

}  // namespace kirobu
