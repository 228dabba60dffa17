// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QGuiApplication>

#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "app/FileDialogs.h"
#include "app/FrmInput.h"
#include "app/FrmStartup.h"
#include "app/MessageBoxes.h"
#include "namedb/NameFile.h"
#include "namedb/UserDataDir.h"
#include "uilocale/JapaneseUi.h"

namespace kirobu {

FrmInput* Main(const AppContext& context) {
    MessageBoxes& messages = context.messages ? *context.messages : DefaultMessageBoxes();
    const QString helpProgram =
        context.helpProgram.isEmpty()
            ? QString::fromStdString(context.paths.helperDir) + QStringLiteral("kirobu-help")
            : context.helpProgram;
    InstallFontSubstitutions();
    UseJapaneseUi();
    // Started only now: the default locale must be set before another thread makes a QLocale,
    // as reading the icon's resource does. Joined when the main window is up.
    const std::jthread imagePlugins = LoadImagePluginsAside();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    auto* splash = new FrmStartup;
    CenterForm(*splash);

    const std::string& dataDir = context.paths.userDir;
    const Status prepared = PrepareUserDataDir(context.paths);
    // An Eman.txt left by an interrupted deletion is removed before Name.txt is counted.
    const Status cleanup = prepared.ok() ? RemoveLeftoverTemp(dataDir) : Status::Ok();
    const CountResult counted = prepared.ok() ? PrepareDatabase(dataDir) : CountResult{prepared};
    if (!counted.status.ok()) {
        splash->close();
        QGuiApplication::restoreOverrideCursor();
        // The clean-up's warning may be the only message saying where an Eman.txt was kept.
        std::string message = counted.status.message();
        if (!cleanup.message().empty()) message += "\n" + cleanup.message();
        messages.Show(nullptr, QString::fromStdString(message), MsgStyle::Exclamation,
                      kDatabaseCaption);
        return nullptr;
    }

    splash->show();
    if (!splash->Painted()) {
        splash->repaint();
    }
    QApplication::processEvents();

    auto* window = new FrmInput(context.paths, helpProgram, messages,
                                context.files ? *context.files : DefaultFileDialogs());
    window->Load(counted.count);
    window->show();

    splash->close();
    QGuiApplication::restoreOverrideCursor();
    if (!cleanup.message().empty()) {
        messages.Show(window, QString::fromStdString(cleanup.message()), MsgStyle::Exclamation,
                      kDatabaseCaption);
    }
    return window;
}

}  // namespace kirobu
