// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmVer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "platform/CrLf.h"

namespace kirobu {

// CustomizeWindowHint switches off the default title bar hints, so the title, system menu and
// close button are each asked for again.
FrmVer::FrmVer(const QString& dataDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmVer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowIcon(AppIcon());
    // The size is fixed and no layout is used, so the positions below have to agree with it. The
    // fields and the button share a right edge: 240 + 4455 and 3480 + 1215 both give 4695 of the
    // 4845 twips.
    setFixedSize(Twips(4845), Twips(2400));
    // A dialog is a window of its own, so this is a position on the screen and not inside the
    // parent.
    move(Twips(2280), Twips(3825));

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(Twips(240), Twips(240), Twips(4455), Twips(735));
    Label2->setFont(MakeScreenFont(kMinchoFamily, 14.25, {.bold = true, .italic = true}));
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(0x00FF00FF));
    Label2->setPalette(palette);
    Label2->setText(QStringLiteral("Kirobu for Windows95") + QString::fromUtf8(CrLf) +
                    QStringLiteral("　　　　　　　　Ver. 3.00"));

    lblDataPath = new QLabel(QStringLiteral("データの保存先："), this);
    lblDataPath->setObjectName("lblDataPath");
    lblDataPath->setGeometry(Twips(240), Twips(1080), Twips(4455), Twips(255));
    // Read-only but selectable, so a long path can be scrolled through and copied.
    txtDataPath = new QLineEdit(dataDir, this);
    txtDataPath->setObjectName("txtDataPath");
    txtDataPath->setGeometry(Twips(240), Twips(1365), Twips(4455), Twips(330));
    txtDataPath->setReadOnly(true);
    // A line edit puts the cursor after its initial text, which would show the end of a long path;
    // this shows its beginning.
    txtDataPath->setCursorPosition(0);
    lblDataPath->setBuddy(txtDataPath);

    Command1 = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(Twips(3480), Twips(1920), Twips(1215), Twips(375));
    Command1->setDefault(true);
    // The path field was created first and would otherwise come first in the focus order; with the
    // focus here, Space and Enter both close the dialog.
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace kirobu
