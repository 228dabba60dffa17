// SPDX-License-Identifier: GPL-3.0-or-later
// The windows name their fonts by the first installed family of a substitution list; the font
// found, and the fallbacks after it, stay those of the list.
#include <QFont>
#include <QFontInfo>
#include <QTest>

#include "app/Appearance.h"

using namespace kirobu;

namespace {

// A family name that no system has, standing for a Windows font the program asks for.
const QString kAbsent = QStringLiteral("Kirobu Absent Family");

}  // namespace

class ScreenFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void cleanup() { QFont::removeSubstitutions(kAbsent); }

    void namesTheFirstInstalledFamily_data() {
        QTest::addColumn<QStringList>("substitutes");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("an absent substitute is passed over")
            << QStringList{"Kirobu Absent Too", "IPAPGothic", "Noto Sans CJK JP"}
            << QStringList{"IPAPGothic", "Noto Sans CJK JP"};
        // Qt finds a family by its Japanese name as well; so must the look-up.
        QTest::newRow("by its Japanese name") << QStringList{"IPA Pゴシック", "Noto Sans CJK JP"}
                                              << QStringList{"IPA Pゴシック", "Noto Sans CJK JP"};
        QTest::newRow("none installed: the name asked for")
            << QStringList{"Kirobu Absent Too"} << QStringList{kAbsent};
    }

    void namesTheFirstInstalledFamily() {
        QFETCH(QStringList, substitutes);
        QFETCH(QStringList, families);
        QFont::insertSubstitutions(kAbsent, substitutes);
        // Qt keeps substitutes in lower case and compares family names without regard to case.
        QCOMPARE(MakeScreenFont(kAbsent, 9).families().join('|').toLower(),
                 families.join('|').toLower());
    }

    void findsTheFontMakeFontFinds_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("P Gothic") << kPGothicFamily << false;
        QTest::newRow("P Mincho, bold italic") << kPMinchoFamily << true;
        QTest::newRow("Mincho, bold italic") << kMinchoFamily << true;
    }

    void findsTheFontMakeFontFinds() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const FontStyle style{.bold = bold, .italic = bold};
        const QFontInfo screen(MakeScreenFont(family, 18, style));
        const QFontInfo asked(MakeFont(family, 18, style));
        QCOMPARE(screen.family(), asked.family());
        QCOMPARE(screen.styleName(), asked.styleName());
        QCOMPARE(screen.pixelSize(), asked.pixelSize());
        QCOMPARE(screen.bold(), asked.bold());
        QCOMPARE(screen.italic(), asked.italic());
    }
};

QTEST_MAIN(ScreenFontTest)
#include "ScreenFontTest.moc"
