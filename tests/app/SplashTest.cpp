// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "app/Appearance.h"
#include "app/FrmStartup.h"

using namespace kirobu;

namespace {

// How far a rendering departs from its background, summed over its pixels: the ink it holds.
double Ink(const QImage& image, const QColor& background) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ink += std::abs(pixel.redF() - background.redF()) +
                   std::abs(pixel.greenF() - background.greenF()) +
                   std::abs(pixel.blueF() - background.blueF());
        }
    }
    return ink;
}

// The same caption, colour, size and box as the label, in the regular weight.
double RegularInk(const QLabel& label) {
    QLabel regular(label.text());
    regular.setPalette(label.palette());
    QFont font = label.font();
    font.setBold(false);
    regular.setFont(font);
    regular.setAlignment(label.alignment());
    regular.resize(label.size());
    return Ink(regular.grab().toImage(), label.palette().color(QPalette::Window));
}

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt's synthetic bold for a font without a bold face does not engage in every set-up;
        // the splash must be bold without it.
        qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
        InstallFontSubstitutions();
    }

    // Both captions carry clearly more ink than the regular weight of their font.
    void labelsRenderBold_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("Label2") << "Label2";
    }

    void labelsRenderBold() {
        QFETCH(QString, label);
        FrmStartup splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        auto* shown = splash.findChild<QLabel*>(label);
        QVERIFY(shown);
        const double bold = Ink(shown->grab().toImage(), shown->palette().color(QPalette::Window));
        const double regular = RegularInk(*shown);
        QVERIFY2(bold > 1.4 * regular,
                 qPrintable(QStringLiteral("bold %1, regular %2").arg(bold).arg(regular)));
    }
};

QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
