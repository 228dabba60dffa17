/*
 * Runs the start-up sequence and returns the main window. It removes a leftover temporary file,
 * counts the records, and then shows the splash while the window is built and loaded with that
 * count. A failed count ends start-up with a message and a null result, while a failed cleanup is
 * reported only once the main window is up. The splash and the wait cursor are taken away on both
 * paths.
 */
#include "app/Main.h"

#include <QApplication>
#include <QGuiApplication>

#include "app/Appearance.h"
#include "app/FrmInput.h"
#include "app/FrmStartup.h"
#include "app/MessageBoxes.h"
#include "namedb/NameFile.h"

namespace kirobu {
namespace {

const QString DatabaseCaption = QStringLiteral("姓名データベース");

}  // namespace

FrmInput* Main(const AppContext& context) {
    MessageBoxes& messages = context.messages ? *context.messages : DefaultMessageBoxes();
    const QString helpProgram = context.helpProgram.isEmpty()
                                    ? QString::fromStdString(context.appPath) + "kirobu-help"
                                    : context.helpProgram;
    InstallFontSubstitutions();
    // CrLf and CrLf2 are constants of the report; nothing to set here.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    auto* splash = new FrmStartup;
    CenterForm(*splash);

    // An Eman.txt left by an interrupted deletion is removed before Name.txt is counted.
    const DbStatus cleanup = RemoveLeftoverTemp(context.appPath);
    const CountResult counted = CountRecords(context.appPath);
    if (!counted.status.ok) {
        // Both go before the message, which waits for the user's answer.
        splash->close();
        QGuiApplication::restoreOverrideCursor();
        messages.Show(nullptr, QString::fromStdString(counted.status.message),
                      MsgStyle::Exclamation, DatabaseCaption);
        return nullptr;
    }

    splash->show();
    // Load runs on this same thread, so the splash is painted now and pending events are handled
    // before the work starts.
    splash->repaint();
    QApplication::processEvents();

    auto* window = new FrmInput(context.appPath, helpProgram, messages);
    window->Load(counted.count);
    window->show();

    splash->close();
    QGuiApplication::restoreOverrideCursor();
    if (!cleanup.ok) {
        messages.Show(window, QString::fromStdString(cleanup.message), MsgStyle::Exclamation,
                      DatabaseCaption);
    }
    return window;
}

}  // namespace kirobu
