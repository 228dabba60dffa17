#include "app/MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kirobu {

MsgAnswer QtMessageBoxes::Show(QWidget* parent, const QString& text, MsgStyle style,
                               const QString& caption) {
    const QMessageBox::StandardButtons buttons = style == MsgStyle::OkCancelExclamation
                                                     ? QMessageBox::Ok | QMessageBox::Cancel
                                                     : QMessageBox::Ok;
    QMessageBox box(QMessageBox::Warning, caption, text, buttons, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(style == MsgStyle::OkCancelExclamation ? QMessageBox::Cancel
                                                               : QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) {
        cancel->setText(QStringLiteral("キャンセル"));
    }
    return box.exec() == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

MessageBoxes& DefaultMessageBoxes() {
    static QtMessageBoxes boxes;
    return boxes;
}

}  // namespace kirobu
