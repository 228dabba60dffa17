#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kirobu {

// The version dialog: modeless; it deletes itself when closed.
class FrmVer : public QDialog {
    Q_OBJECT
public:
    explicit FrmVer(QWidget* parent);

private:
    QLabel* Label2;
    QPushButton* Command1;
};

}  // namespace kirobu
