// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar shows all four titles a gap apart within the window's fixed width,
// with either Japanese font family Debian offers. CMake runs it again at scale factors 1.5 and 2.
#include <QAction>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "AppTest.h"
#include "app/Appearance.h"
#include "print/Fonts.h"

using namespace kirobu;

namespace {

// Two titles' texts must stay at least this many pixels apart.
constexpr int kMinimumGap = 3;

// Where a menu bar draws a title's text: centred in the title's rectangle.
struct TitleText {
    QString title;
    int left = 0;
    int right = 0;  // one past the last pixel
};

QList<TitleText> TitleTexts(const QMenuBar& bar) {
    const QFontMetrics metrics(bar.font());
    QList<TitleText> texts;
    for (QAction* action : bar.actions()) {
        const QRect rect = bar.actionGeometry(action);
        const int width = metrics.size(Qt::TextShowMnemonic, action->text()).width();
        const int left = rect.x() + (rect.width() - width) / 2;
        texts.append({action->text(), left, left + width});
    }
    return texts;
}

}  // namespace

class MenuBarRoomTest : public test::AppTest {
    Q_OBJECT

private slots:
    void titlesFitWithAGap_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("IPA P Gothic") << QStringLiteral("IPAPGothic");
        QTest::newRow("Noto Sans CJK JP") << QStringLiteral("Noto Sans CJK JP");
    }

    void titlesFitWithAGap() {
        QFETCH(QString, family);
        QFont::removeSubstitutions(kPGothicFamily);
        QFont::insertSubstitution(kPGothicFamily, family);
        FrmInput* window = OpenMain();
        QMenuBar* bar = window->menuBar();
        QCOMPARE(QFontInfo(bar->font()).family(), family);
        QCOMPARE(window->width(), Twips(4965));
        // The runs at other scale factors really draw at them.
        QCOMPARE(window->devicePixelRatio(),
                 qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());

        const QList<TitleText> texts = TitleTexts(*bar);
        QStringList titles;
        for (const TitleText& text : texts) titles << text.title;
        QCOMPARE(titles, (QStringList{"姓名データベースの操作コマンド(&C)", "名付け(&Z)",
                                      "設定(&T)", "ヘルプ(&H)"}));
        for (QAction* action : bar->actions()) {
            const QRect rect = bar->actionGeometry(action);
            QVERIFY2(!rect.isEmpty() && bar->rect().contains(rect), qPrintable(action->text()));
        }
        for (qsizetype i = 1; i < texts.size(); ++i) {
            QVERIFY2(texts[i].left - texts[i - 1].right >= kMinimumGap,
                     qPrintable(texts[i - 1].title + " | " + texts[i].title));
        }
        QVERIFY2(texts.constLast().right <= bar->width(), qPrintable(texts.constLast().title));
        const auto* overflow =
            bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(!overflow || !overflow->isVisible());
    }
};

QTEST_MAIN(MenuBarRoomTest)
#include "MenuBarRoomTest.moc"
