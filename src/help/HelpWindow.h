// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

class QTextBrowser;

namespace kirobu {

// The help viewer's window: the help file (HTML) in a browser with back and forward.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // section: the id of the heading to show first; empty for the beginning.
    explicit HelpWindow(const QString& helpFile, const QString& section = QString());

    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace kirobu
