// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kirobu {

// The version dialog: modeless; it deletes itself when closed. Below the title it shows the
// directory of Name.txt in use, so that the user can find their data.
class FrmVer : public QDialog {
    Q_OBJECT
public:
    FrmVer(const QString& dataDir, QWidget* parent);

private:
    QLabel* Label2;
    QLabel* lblDataPath;
    QLineEdit* txtDataPath;
    QPushButton* Command1;
};

}  // namespace kirobu
