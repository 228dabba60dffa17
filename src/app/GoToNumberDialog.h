// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

namespace kirobu {

// 番号で移動: asks for a record number. The field takes digits only, ASCII or full-width as an
// input method types them, and any number of them: the range is the browser's to check, so a
// number too large is refused with its message instead of being cut to fit.
class GoToNumberDialog : public QDialog {
    Q_OBJECT
public:
    GoToNumberDialog(int count, int current, QWidget* parent);

    // The number typed; 0 for an empty field, INT_MAX for one beyond the int range.
    int Number() const;

private:
    QLineEdit* txtNumber;
};

}  // namespace kirobu
