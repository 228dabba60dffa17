// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace kirobu {

// The signals are connected before the file is loaded at the end, so the buttons follow the
// history from the first page on.
HelpWindow::HelpWindow(const QString& helpFile, const QString& section)
    : browser_(new QTextBrowser(this)) {
    setObjectName("helpWindow");
    setWindowTitle(QStringLiteral("Kirobu ヘルプ"));
    browser_->setObjectName("helpText");
    // Links to web addresses open in the desktop's own program instead of this browser.
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(QStringLiteral("移動"));
    bar->setMovable(false);
    QAction* back = bar->addAction(QStringLiteral("戻る"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // There is no history yet; backwardAvailable enables the action once there is a page to go
    // back to.
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(QStringLiteral("進む"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* home = bar->addAction(QStringLiteral("目次"), browser_, &QTextBrowser::home);
    home->setShortcut(Qt::ALT | Qt::Key_Home);
    QAction* close = new QAction(QStringLiteral("閉じる"), this);
    close->setShortcut(QKeySequence::Close);
    // The action is in no menu or toolbar, so it must be added to the window for its shortcut to
    // work.
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    const QFileInfo info(helpFile);
    // Tested first, because an empty name is no file either and would otherwise get the message
    // for a file that can't be opened.
    if (helpFile.isEmpty()) {
        browser_->setPlainText(QStringLiteral(
            "ヘルプファイルが指定されていません。表示するヘルプファイルを一つ指定してください。"));
    } else if (!info.isFile() || !info.isReadable()) {
        // Set as plain text, so that characters such as < in the path are shown and not read as
        // markup.
        browser_->setPlainText(
            QStringLiteral(
                "ヘルプファイル「%1」を開けません。ファイルがないか、読み取りが許されていません。")
                .arg(info.absoluteFilePath()));
    } else {
        // The help file is HTML whatever its name ends in.
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        // The fragment makes the browser scroll to that anchor.
        if (!section.isEmpty()) url.setFragment(section);
        browser_->setSource(url, QTextDocument::HtmlResource);
    }
    resize(680, 600);
}

}  // namespace kirobu
