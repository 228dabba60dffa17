#include "app/FrmVer.h"

#include <QLabel>
#include <QPushButton>

#include "app/AppIcon.h"
#include "app/Appearance.h"
#include "platform/CrLf.h"

namespace kirobu {

FrmVer::FrmVer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmVer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowIcon(AppIcon());
    setFixedSize(Twips(4845), Twips(2400));
    move(Twips(2280), Twips(3825));

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(Twips(240), Twips(240), Twips(4455), Twips(735));
    Label2->setFont(MakeFont(kMinchoFamily, 14.25, {.bold = true, .italic = true}));
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(0x00FF00FF));
    Label2->setPalette(palette);
    Label2->setText(QStringLiteral("Kirobu for Windows95") + QString::fromUtf8(CrLf) +
                    QStringLiteral("　　　　　　　　Ver. 3.00"));

    Command1 = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(Twips(3480), Twips(1920), Twips(1215), Twips(375));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace kirobu
