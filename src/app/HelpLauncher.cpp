// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpLauncher.h"

#include <QAction>
#include <QProcess>
#include <QWidget>
#include <utility>

#include "app/MessageBoxes.h"

namespace kirobu {

HelpLauncher::HelpLauncher(QString program, QString helpFile, MessageBoxes& messages)
    : program_(std::move(program)), helpFile_(std::move(helpFile)), messages_(&messages) {}

void HelpLauncher::Open(QWidget* parent, const QString& section) const {
    if (!messages_) return;
    QStringList arguments;
    // With a section the file follows "--", so that a file name starting with "-" stays a file
    // name; without one the viewer gets the file alone.
    if (!section.isEmpty())
        arguments << QStringLiteral("--section") << section << QStringLiteral("--");
    arguments << helpFile_;
    if (!QProcess::startDetached(program_, arguments)) {
        messages_->Show(parent,
                        QStringLiteral("ヘルプを表示するプログラム「%1」を起動できませんでした。")
                            .arg(program_),
                        MsgStyle::Exclamation, QStringLiteral("ヘルプ"));
    }
}

void AddHelpKey(QWidget* window, const HelpLauncher& help, const QString& section) {
    auto* key = new QAction(window);
    key->setObjectName("helpKey");
    key->setShortcut(Qt::Key_F1);
    key->setShortcutContext(Qt::WindowShortcut);
    window->addAction(key);
    QObject::connect(key, &QAction::triggered, window,
                     [window, help, section] { help.Open(window, section); });
}

}  // namespace kirobu
