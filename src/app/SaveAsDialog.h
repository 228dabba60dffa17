// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <functional>

namespace kirobu {

// A file dialog that saves. A file that refused() turns down (it has told the user why) keeps the
// dialog open for another choice, before any question about replacing the file; a null
// refused() turns nothing down.
class SaveAsDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveAsDialog(QWidget* parent, const QString& caption, const QString& start,
                 const QString& filters,
                 std::function<bool(QWidget* dialog, const QString& path)> refused);

    // The dialog's Save button.
    void accept() override;

private:
    std::function<bool(QWidget* dialog, const QString& path)> refused_;
};

}  // namespace kirobu
