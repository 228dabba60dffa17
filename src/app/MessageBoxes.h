// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace kirobu {

// The message box styles the program uses.
enum class MsgStyle {
    Exclamation = 48,          // warning icon, OK
    Information = 64,          // information icon, OK: a success to report
    OkCancelExclamation = 49,  // warning icon, OK and Cancel
    SaveDiscardCancel = 51,    // warning icon, 保存, 保存しない and キャンセル
};

enum class MsgAnswer { Ok, Cancel, Save, Discard };

// The caption of every message about the name database.
inline const QString kDatabaseCaption = QStringLiteral("姓名データベース");

// Every message box of the program goes through this interface, so that tests can answer them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal message box and returns the button the user pressed.
    virtual MsgAnswer Show(QWidget* parent, const QString& text, MsgStyle style,
                           const QString& caption) = 0;
};

// Real QMessageBox dialogs.
class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer Show(QWidget* parent, const QString& text, MsgStyle style,
                   const QString& caption) override;
};

// The process-wide real implementation.
MessageBoxes& DefaultMessageBoxes();

// The question of style SaveDiscardCancel, not yet shown: 保存, 保存しない, キャンセル.
std::unique_ptr<QMessageBox> MakeSaveQuestion(QWidget* parent, const QString& text,
                                              const QString& caption);

}  // namespace kirobu
