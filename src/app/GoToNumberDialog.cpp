// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GoToNumberDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace kirobu {

// count appears only in the label and current only as the initial text; neither limits what can be
// typed.
GoToNumberDialog::GoToNumberDialog(int count, int current, QWidget* parent)
    : QDialog(parent), txtNumber(new QLineEdit(this)) {
    setObjectName("frmGoTo");
    setWindowTitle(QStringLiteral("番号で移動"));
    txtNumber->setObjectName("txtNumber");
    // The star also lets the field be empty, which Number() reads as 0. No sign gets through, so
    // the result is never negative.
    txtNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9\uFF10-\uFF19]*")), txtNumber));
    txtNumber->setText(QString::number(current));
    // With the old number selected, the first digit typed replaces it.
    txtNumber->selectAll();

    auto* label = new QLabel(QStringLiteral("移動するデータの番号（1～%1）(&N):").arg(count), this);
    label->setObjectName("lblNumber");
    label->setBuddy(txtNumber);
    auto* go = new QPushButton(QStringLiteral("移動(&G)"), this);
    go->setObjectName("cmdGo");
    go->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル(&C)"), this);
    cancel->setObjectName("cmdCancel");
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtNumber);
    layout->addLayout(buttons);
}

int GoToNumberDialog::Number() const {
    constexpr long long kBeyond = std::numeric_limits<int>::max();
    long long number = 0;
    for (const QChar digit : txtNumber->text()) {
        // digitValue() reads ASCII and full-width digits alike. Clamping after every digit keeps
        // the product within long long however long the text is. "12" goes 0, 1, 12; "3000000000"
        // stands at 300000000 after nine digits, and the tenth clamps it to 2147483647.
        number = std::min(number * 10 + digit.digitValue(), kBeyond);
    }
    return static_cast<int>(number);
}

}  // namespace kirobu
