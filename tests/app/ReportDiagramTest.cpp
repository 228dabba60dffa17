// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "AppTest.h"
#include "app/NameDiagramView.h"
#include "app/ReportWindow.h"
#include "print/Fonts.h"
#include "print/NameDiagramPainter.h"
#include "report/BuildReport.h"
#include "report/NameDiagram.h"

using namespace kirobu;
using kirobu::test::RecordingMessages;

// The tests open a report window on one prepared name and check the diagram that stands with the
// report text: its place, its visibility, how it scales, the image files made of it and the
// document handed on for printing. initTestCase builds the report once, and the tests open their
// own windows on it through OpenReport. The choice to show the diagram is the state that outlives
// a window. It goes through QSettings into a temporary folder, and Prepare empties it.
class ReportDiagramTest : public test::AppTest {
    Q_OBJECT

private:
    // A member, so that the folder outlasts the single tests; QTemporaryDir removes it when the
    // test object is destroyed.
    QTemporaryDir settingsDir_;
    ReportResult report_;

    // Needs report_ filled by initTestCase. The caller owns the window, which goes when the
    // pointer leaves its scope.
    std::unique_ptr<ReportWindow> OpenReport() {
        auto window =
            std::make_unique<ReportWindow>(QString::fromStdString(ReportTitle(report_.values)),
                                           QString::fromStdString(report_.text), messages_, files_,
                                           MakeNameDiagram(report_.values, report_.table));
        // The unique_ptr owns the window. Were Qt also to delete it on close, it would be deleted
        // twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }

    static NameDiagramView* Diagram(ReportWindow& window) {
        return window.findChild<NameDiagramView*>("reportDiagram");
    }

    static QAction* ShowDiagram(ReportWindow& window) {
        return window.findChild<QAction*>("actionShowDiagram");
    }

    // Without a stored choice the next window starts from the default, which
    // diagramStandsAboveTheUnchangedText expects to be a checked action.
    void Prepare() override {
        QSettings(QSettings::UserScope, QStringLiteral("kirobu"), QStringLiteral("kirobu")).clear();
    }

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // setPath affects only QSettings objects made after it, so it has to come before any
        // window opens.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        // Each half of the name has two counts and an empty third place. The outer two, 3 + 9,
        // make the 外格 12 whose colour savesTheDiagramAsPngAndSvg looks for.
        InputFields fields{"山田", "太郎", {"3", "5", "", "4", "9", ""}, 0, 0};
        report_ = BuildReport(fields, KIROBU_TEST_DATA_DIR "/report/");
        // A failure in initTestCase makes Qt Test skip the tests, so none runs on a half-built
        // report.
        QCOMPARE(report_.error, InputError::None);
    }

    void diagramStandsAboveTheUnchangedText() {
        const auto window = OpenReport();
        NameDiagramView* diagram = Diagram(*window);
        auto* editor = window->findChild<QPlainTextEdit*>("reportText");
        QVERIFY(diagram && diagram->isVisible() && ShowDiagram(*window)->isChecked());
        const auto* pane = window->findChild<QScrollArea*>("reportDiagramPane");
        // geometry() is relative to the parent, so this holds only while pane and editor share
        // one. bottom() is the last row inside the pane, hence the strict comparison.
        QVERIFY(pane->geometry().bottom() < editor->geometry().top());
        // The window's text ends lines with \n and the report's with \r\n; splitting each by its
        // own ending compares the lines alone.
        QCOMPARE(window->Text().split('\n'),
                 QString::fromStdString(report_.text).split(QStringLiteral("\r\n")));
    }

    // Three windows in turn, each destroyed before the next opens: the first stores "hidden", the
    // second finds it and stores "shown", the third finds that. Both values thus make the round
    // trip.
    void showDiagramIsKeptForTheNextWindow() {
        {
            const auto window = OpenReport();
            ShowDiagram(*window)->trigger();
            QVERIFY(!Diagram(*window)->isVisible());
            QVERIFY(window->findChild<QPlainTextEdit*>("reportText")->isVisible());
        }
        {
            const auto window = OpenReport();
            QVERIFY(!ShowDiagram(*window)->isChecked());
            QVERIFY(!Diagram(*window)->isVisible());
            ShowDiagram(*window)->trigger();
            QVERIFY(Diagram(*window)->isVisible());
        }
        QVERIFY(ShowDiagram(*OpenReport())->isChecked());
    }

    // The diagram is hidden even when the choice cannot be saved; the user is told the next
    // report window shows it again.
    void unsavedChoiceIsReported() {
        QTemporaryDir blocked;
        // "kirobu" as a file: QSettings cannot make the folder of kirobu/kirobu.conf.
        QFile blocker(blocked.filePath("kirobu"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked.path());
        const auto window = OpenReport();
        ShowDiagram(*window)->trigger();
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // later tests with the blocked folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QVERIFY(!Diagram(*window)->isVisible());
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].text,
                 QStringLiteral("設定を保存できませんでした。次に開く占いの結果のウィンドウでは前の"
                                "設定に戻ります。\nファイル: ") +
                     blocked.filePath("kirobu/kirobu.conf"));
        QCOMPARE(messages_.shown[0].style, MsgStyle::Exclamation);
        QCOMPARE(messages_.shown[0].caption, QStringLiteral("図を表示"));
    }

    // The window opens with the diagram whole; dragging the splitter up leaves the diagram at a
    // legible size, three quarters of its own, and scrolls it; dragging it down again lets it grow
    // with the pane.
    void diagramScrollsInsteadOfShrinking() {
        const auto window = OpenReport();
        auto* splitter = window->findChild<QSplitter*>("reportSplitter");
        auto* pane = window->findChild<QScrollArea*>("reportDiagramPane");
        NameDiagramView* diagram = Diagram(*window);
        const QSizeF legible = NameDiagramArea(diagram->Diagram(), DiagramScale::Common) * 0.75;
        // Layout settles in the event loop after show(), so the QTRY macros keep processing events
        // until the condition holds or time runs out.
        QTRY_VERIFY(!pane->verticalScrollBar()->isVisible() && pane->isVisible());
        QTRY_COMPARE(diagram->size(), pane->size());

        // QSplitter shares out its real height in proportion to these numbers: 30 of 2030 is about
        // 1.5 percent for the pane, unless its minimum height is larger.
        splitter->setSizes({30, 2000});
        QTRY_VERIFY(pane->height() < legible.height());
        QVERIFY(diagram->height() >= legible.height() && diagram->width() >= legible.width());
        QTRY_VERIFY(pane->verticalScrollBar()->isVisible());

        splitter->setSizes({600, 200});
        // 1.2 times the legible 0.75 is 0.9, so the diagram must have grown past nine tenths of
        // its own height.
        QTRY_VERIFY(diagram->height() > legible.height() * 1.2);
        QTRY_VERIFY(!pane->verticalScrollBar()->isVisible());
    }

    void savesTheDiagramAsPngAndSvg() {
        const auto window = OpenReport();
        const QString png = dir_->filePath("図.png");
        QVERIFY(window->SaveDiagramImageTo(png, ImageFormat::Png));
        const QImage image(png);
        // The PNG has two pixels per unit of the diagram, with fractions rounded up: a width of
        // 300.3 would give 600.6, so 601 pixels.
        const QSizeF size = NameDiagramSize(Diagram(*window)->Diagram()) * 2;
        QCOMPARE(image.size(), QSize(static_cast<int>(std::ceil(size.width())),
                                     static_cast<int>(std::ceil(size.height()))));
        // Counts pixels darker than middle grey; an all-white image of the right size would give 0
        // and fail.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        }
        QVERIFY2(dark > 1000, qPrintable(QString::number(dark)));

        const QString svg = dir_->filePath("図.svg");
        QVERIFY(window->SaveDiagramImageTo(svg, ImageFormat::Svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString drawing = QString::fromUtf8(file.readAll());
        QVERIFY(drawing.contains(QStringLiteral("<svg")));
        for (const char* grid : {"天格", "人格", "地格", "外格", "総格"}) {
            QVERIFY2(drawing.contains(QString::fromUtf8(grid)), grid);
        }
        // The grid names are bold under a family that has a bold face, so that a viewer that does
        // not embolden a regular face (Qt's own) shows them bold too.
        static const QRegularExpression boldText(
            QStringLiteral("<text [^>]*font-family=\"([^\"]+)\"[^>]*font-weight=\"700\""));
        QStringList boldFamilies;
        for (const QRegularExpressionMatch& match : boldText.globalMatch(drawing)) {
            boldFamilies << match.captured(1);
        }
        // One bold text at least for each of the five grid names.
        QVERIFY(boldFamilies.size() >= 5);
        for (const QString& family : boldFamilies) {
            // A family the font database does not know has no styles, and any_of over an empty
            // list is false, so it fails too.
            const QStringList styles = QFontDatabase::styles(family);
            QVERIFY2(std::any_of(styles.begin(), styles.end(),
                                 [&family](const QString& style) {
                                     return QFontDatabase::weight(family, style) >= QFont::Bold;
                                 }),
                     qPrintable(family));
        }
        // 外格 12(半凶) in the colour of unlucky verdicts.
        QVERIFY(drawing.contains(QStringLiteral("#b00020"), Qt::CaseInsensitive));
        QVERIFY(messages_.shown.isEmpty());
    }

    void refusedImageShowsWhyAndWritesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "ない/図.png"
                                        << "見つかりません";
        QTest::newRow("program's folder") << "program/kirobu.png"
                                          << "には保存できません";
    }

    void refusedImageShowsWhyAndWritesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const auto window = OpenReport();
        // Made for both rows, so that the second is refused because the folder is protected and
        // not because it is missing.
        QVERIFY(QDir(dir_->path()).mkdir("program"));
        window->ProtectDirectory(dir_->filePath("program"));
        const QString path = dir_->filePath(name);
        QVERIFY(!window->SaveDiagramImageTo(path, ImageFormat::Png));
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].caption, QStringLiteral("図を画像として保存"));
        QCOMPARE(messages_.shown[0].style, MsgStyle::Exclamation);
        QVERIFY(messages_.shown[0].text.contains(path));
        QVERIFY(messages_.shown[0].text.contains(reason));
        QVERIFY(!QFile::exists(path));
    }

    void printsTitleDiagramAndTheTextAsEdited() {
        const auto window = OpenReport();
        auto* editor = window->findChild<QPlainTextEdit*>("reportText");
        // insertPlainText writes at the cursor, so the cursor must be at the end for the addition
        // to become the last text.
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QStringLiteral("追記"));
        const ReportDocument document = window->PrintDocument();
        QCOMPARE(document.title, QStringLiteral("山田　太郎　さん － 占いの結果"));
        // Editing the text leaves the diagram as built from the report's values.
        QVERIFY(document.diagram == MakeNameDiagram(report_.values, report_.table));
        QCOMPARE(document.text, window->Text());
        QVERIFY(document.text.endsWith(QStringLiteral("追記")));
    }
};

QTEST_MAIN(ReportDiagramTest)
#include "ReportDiagramTest.moc"
