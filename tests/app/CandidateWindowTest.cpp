// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

#include "AppTest.h"
#include "CandidateSelection.h"
#include "app/Appearance.h"
#include "app/CandidateWindow.h"
#include "app/FrmInput.h"
#include "app/ReportWindow.h"
#include "namedb/NameFile.h"
#include "naming/CandidateList.h"
#include "report/BuildReport.h"
#include "support/CandidateEntries.h"

using namespace kirobu;
using kirobu::test::MakeCandidate;
using kirobu::test::RecordingMessages;

namespace {

// A candidate file of a few names: はると in kanji and katakana, for 男, 女 or both, one the
// dictionary gives no sex, one not registrable, one avoided; and two kanji to compose with.
std::string FixtureFile() {
    // Each entry holds name, reading, stroke counts of up to three characters (0 where there is
    // none) and sex bits. The trailing 0 on 髙志 is what makes it the name that cannot be
    // registered. The expected rankings and counts in the tests below follow from this list, so an
    // entry added here changes them.
    std::vector<CandidateEntry> candidates = {
        MakeCandidate("春人", "はると", {9, 2, 0}, BothBits),
        // 治 counts 9 in the old form, its 氵 counted as 水.
        test::WithKyuStrokes(MakeCandidate("治門", "はると", {8, 8, 0}, MaleBit), {9, 8, 0}),
        MakeCandidate("ハルト", "ハルト", {2, 2, 2}, MaleBit),
        MakeCandidate("陽翔", "はると", {12, 12, 0}, FemaleBit),
        MakeCandidate("翔", "しょう", {12, 0, 0}, MaleBit),
        MakeCandidate("春子", "はるこ", {9, 3, 0}, FemaleBit),
        MakeCandidate("大翔", "ひろと", {3, 12, 0}, BothBits),
        MakeCandidate("髙志", "たかし", {10, 7, 0}, MaleBit, 0),
        MakeCandidate("九雷", "くらい", {2, 13, 0}, UnknownSexBit),
        MakeCandidate("悪太郎", "あくたろう", {11, 4, 9}, MaleBit),
    };
    // The entries above stand in no particular order. This puts them in order of folded reading,
    // with the name deciding between equal readings, before they are formatted.
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return std::tie(a.foldedReading, a.name) < std::tie(b.foldedReading, b.name);
    });
    // The two kanji at the end cover はると between them: はる as 春 with 9 strokes and と as 斗 with 4.
    // Together they give 春斗, which is in no entry above, so a list that shows it must have
    // composed it.
    return FormatCandidateFile(candidates, {{"と", "斗", {4, 4}}, {"はる", "春", {9, 9}}});
}

// A control of a window by its objectName.
template <typename Widget>
Widget* Child(const QWidget* window, const char* name) {
    // The search goes through all descendants and needs both the type and the objectName to match,
    // otherwise the result is null. Callers use the pointer directly, so the names passed in must
    // be those the windows set.
    return window->findChild<Widget*>(QString::fromLatin1(name));
}

// Turns CRLF into LF in its own copy of the text. A report window's text is compared in this form
// with what BuildReport() returns, while the clipboard is compared with the unconverted text.
QString Lf(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// The tests work through the real windows: FillYamada() sets the person in the main window, Open()
// brings up the candidate window by its menu action, and Column() and Child() read what it shows.
// Messages are recorded in messages_ instead of waiting for a user, so a test can check their
// number and text.
class CandidateWindowTest : public test::AppTest {
    Q_OBJECT

private:
    // A control of the main window (not of the candidate window, which is its child).
    template <typename Widget>
    Widget* Main(const char* name) const {
        // Both windows have controls named txtSei, txtS2, cboSex and so on. Starting at the
        // central widget keeps the candidate window's controls out of the search, which a search
        // from window_ itself would include.
        return window_->centralWidget()->findChild<Widget*>(QString::fromLatin1(name));
    }

    // Index 0 of the sex combo is 男 and index 1 is 女. The stroke counts are set after the name, so
    // 3 and 5 stand whatever the change of name did to those boxes.
    void FillYamada(int sexIndex) {
        Main<QLineEdit>("txtSei")->setText(QStringLiteral("山田"));
        Main<QLineEdit>("txtS1")->setText(QStringLiteral("3"));
        Main<QLineEdit>("txtS2")->setText(QStringLiteral("5"));
        Main<QComboBox>("cboSex")->setCurrentIndex(sexIndex);
        Main<QComboBox>("cboAge")->setCurrentIndex(0);
    }

    // Goes through the menu action, as a user would. It gives null when no window was created or
    // it is not visible, which the callers catch with QVERIFY. A second call while the window is
    // open gives the same window, with the main window's person taken over again.
    CandidateWindow* Open() {
        window_->findChild<QAction*>("mnuKouho")->trigger();
        auto* kouho = window_->findChild<CandidateWindow*>("frmKouho");
        return kouho && kouho->isVisible() ? kouho : nullptr;
    }

    // Reads the cells as displayed, from the model the view uses, so the list follows the current
    // filter and sort order. The columns are 0 点数, 1 名, 2 読み, 3 画数, 4 人格, 5 地格, 6 外格, 7 総格, 8 陰陽
    // and 9 出典.
    static QStringList Column(const CandidateWindow* kouho, int column) {
        QStringList cells;
        const QAbstractItemModel* model = Child<QTableView>(kouho, "tblKouho")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            cells.append(model->index(row, column).data().toString());
        }
        return cells;
    }

    // The tests take an element by index only after checking that there is exactly one report, so
    // nothing depends on the order in which the windows are listed.
    static QList<ReportWindow*> Reports() {
        QList<ReportWindow*> reports;
        for (QWidget* widget : test::OpenWindows("reportWindow")) {
            reports.append(qobject_cast<ReportWindow*>(widget));
        }
        return reports;
    }

    // Builds the fields a report for a 山田 should be made from, matching FillYamada(): strokes 3
    // and 5, no third character, age index 0. Person("春人", {"9", "2", ""}, 0) has the strokes 3,
    // 5, empty, 9, 2, empty.
    InputFields Person(const char* mei, std::array<const char*, 3> meiStrokes, int sexIndex) {
        return {
            "山田", mei, {"3", "5", "", meiStrokes[0], meiStrokes[1], meiStrokes[2]}, sexIndex, 0};
    }

    // The settings path and the data files are in place before OpenMain(), so the windows find
    // them at whatever moment they read them.
    void Prepare() override {
        // The counting school a test chooses is saved; other test programs must not see it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_->filePath(QStringLiteral("config")));
        // The reports in these tests are built from the files in this directory, both by the
        // program and by the direct BuildReport() calls they are compared with.
        test::CopyReadingFiles(dir_->path());
        QFile file(dir_->filePath(QStringLiteral("Candidates.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(FixtureFile()));
        file.close();
        // The character 悪 takes 悪太郎 out of the lists. That is the one name the count label reports
        // as left out.
        QFile avoid(dir_->filePath(QStringLiteral("AvoidKanji.txt")));
        QVERIFY(avoid.open(QIODevice::WriteOnly));
        avoid.write(QStringLiteral("# 名前に使わない字\n悪\n").toUtf8());
        // Both files are closed explicitly because OpenMain() runs before the QFile destructors
        // do. Bytes still in a buffer would be missing from what the program reads.
        avoid.close();
        // Tests that set the focus and send keys need an active window, so setup waits for it.
        QVERIFY(QTest::qWaitForWindowActive(OpenMain()));
    }

private slots:
    // The fonts the program maps its font names to, as main() installs them.
    void initTestCase() { InstallFontSubstitutions(); }

    void menuStandsBetweenTheCommandAndHelpMenusInBothModes() {
        QStringList titles;
        for (QAction* menu : window_->menuBar()->actions()) titles.append(menu->text());
        // Index 1 is the second menu, directly after the command menu.
        QCOMPARE(titles.indexOf(QStringLiteral("名付け(&Z)")), 1);
        QCOMPARE(titles.last(), QStringLiteral("ヘルプ(&H)"));
        auto* kouho = window_->findChild<QAction*>("mnuKouho");
        QCOMPARE(kouho->text(), QStringLiteral("名前の候補を探す(&S)..."));
        // Every title fits the fixed window: none is moved behind an overflow button.
        for (QAction* menu : window_->menuBar()->actions()) {
            // QRect::right() is the last pixel inside the rectangle, so a title that ends exactly
            // at the bar's edge still passes, and one pixel more fails.
            QVERIFY2(window_->menuBar()->actionGeometry(menu).right() < window_->menuBar()->width(),
                     qPrintable(menu->text()));
        }
        QVERIFY(kouho->isEnabled());
        // The action was enabled in the mode the window started in; this switches to new-entry
        // mode to check the other one.
        window_->RunCommand(Command::NewEntry);
        QVERIFY(kouho->isEnabled());
    }

    void takesTheMainWindowsFamilyNameAndRanksByScore() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        QCOMPARE(kouho->windowTitle(), QStringLiteral("名前の候補"));
        QCOMPARE(Child<QLineEdit>(kouho, "txtSei")->text(), QStringLiteral("山田"));
        QCOMPARE(Child<QLineEdit>(kouho, "txtS2")->text(), QStringLiteral("5"));
        QCOMPARE(Child<QComboBox>(kouho, "cboSex")->currentText(), QStringLiteral("男"));
        // The registrable candidates for 男 (m or both), best first, with the report's cells;
        // 悪太郎 is counted as left out.
        QCOMPARE(Column(kouho, 1), QStringList({"治門", "大翔", "春人", "ハルト", "翔"}));
        // The score of the first row, 治門, whose parts are added up at the end of the breakdown
        // below.
        QCOMPARE(Column(kouho, 0).first(), QStringLiteral("52"));
        const QAbstractItemModel* model = Child<QTableView>(kouho, "tblKouho")->model();
        QStringList first;
        // Joining header and cell checks the titles, their order and the values in one comparison.
        // The figures follow from strokes 3, 5 and 8, 8: 人格 is 5 + 8 = 13, 地格 8 + 8 = 16, 外格 3 + 8
        // = 11 and 総格 3 + 5 + 8 + 8 = 24.
        for (int column = 0; column < model->columnCount(); ++column) {
            first.append(model->headerData(column, Qt::Horizontal).toString() + "=" +
                         model->index(0, column).data().toString());
        }
        QCOMPARE(first, QStringList({"点数=52", "名=治門", "読み=はると", "画数=8,8",
                                     "人格=13(中吉)", "地格=16(大吉)", "外格=11(中吉)",
                                     "総格=24(中吉)", "陰陽=吉配列", "出典=辞書"}));
        // Only the avoided 悪太郎 is counted as left out. The names for 女, the unregistrable 髙志 and
        // 九雷 without a sex are missing from the list too, but the label does not mention them.
        QCOMPARE(Child<QLabel>(kouho, "lblCount")->text(),
                 QStringLiteral("5 件（名前に使わない字を含む 1 件を除外）"));
        // The current row's score, level by level.
        const QStringList breakdown =
            Child<QPlainTextEdit>(kouho, "txtUchiwake")->toPlainText().split(QLatin1Char('\n'));
        // Six lines exactly, so the text has no trailing line break: the name comes first and the
        // sum last.
        QCOMPARE(breakdown.size(), 6);
        QCOMPARE(breakdown[0], QStringLiteral("治門（はると、辞書）"));
        QVERIFY2(breakdown[1].startsWith(QStringLiteral("本体: 外格 11(中吉) +2、")),
                 qPrintable(breakdown[1]));
        // The sum must agree with the score column: 44 - 1 = 43, plus 6 is 49, plus 3 is 52.
        QCOMPARE(breakdown[5], QStringLiteral("点数: 44 - 1 + 6 + 3 = 52"));
    }

    void theCheckBoxesAddNamesTheListLeavesOut() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        Child<QCheckBox>(kouho, "chkKoseki")->setChecked(true);
        QVERIFY(Column(kouho, 1).contains(QStringLiteral("髙志")));
        // The row is looked up through the name column, since the rank of 髙志 is not what is tested
        // here. Its source cell must say that the name cannot be registered.
        QCOMPARE(Column(kouho, 9).at(Column(kouho, 1).indexOf(QStringLiteral("髙志"))),
                 QStringLiteral("辞書（戸籍不可）"));
        QVERIFY(!Column(kouho, 1).contains(QStringLiteral("九雷")));
        // The first box is cleared before the second is set, so each is seen to add its own name
        // and not the other's.
        Child<QCheckBox>(kouho, "chkKoseki")->setChecked(false);
        Child<QCheckBox>(kouho, "chkSeibetsu")->setChecked(true);
        QVERIFY(Column(kouho, 1).contains(QStringLiteral("九雷")));
        QVERIFY(!Column(kouho, 1).contains(QStringLiteral("髙志")));
        // Neither box brings back a name with an avoided character.
        QVERIFY(!Column(kouho, 1).contains(QStringLiteral("悪太郎")));
    }

    void aWholeReadingAddsComposedSpellings() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("はると"));
        // A complete reading keeps the names read はると, in either kana, and adds 春斗 composed from 春
        // (9) and 斗 (4). It ranks among the dictionary names by its score, and the source column
        // marks it 組み合わせ.
        QCOMPARE(Column(kouho, 1), QStringList({"治門", "春斗", "春人", "ハルト"}));
        QCOMPARE(Column(kouho, 9), QStringList({"辞書", "組み合わせ", "辞書", "辞書"}));
        // With the trailing ＊ the text is the start of a reading, and no composed name is listed.
        // 春子 (はるこ) matches as well but is for 女, so it stays out while 男 is chosen.
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("はる＊"));
        QCOMPARE(Column(kouho, 1), QStringList({"治門", "春人", "ハルト"}));
    }

    // Every access key of the window's labels, check boxes and buttons is its own.
    void accessKeysAreUnique() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        QStringList texts;
        for (const QLabel* label : kouho->findChildren<QLabel*>()) texts << label->text();
        for (const QAbstractButton* button : kouho->findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        // Maps each access key to the text that uses it, so a clash can name both texts in its
        // failure message.
        QMap<QChar, QString> owner;
        for (const QString& text : texts) {
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // Texts without an ampersand, or with one as their last character, have no access key.
            // Keys are compared in upper case, so &s and &S would clash.
            if (amp < 0 || amp + 1 >= text.size()) continue;
            const QChar key = text.at(amp + 1).toUpper();
            QVERIFY2(!owner.contains(key), qPrintable(owner.value(key) + " / " + text));
            owner.insert(key, text);
        }
        // Makes sure the loop above really saw these controls. If the search had missed them, the
        // check for duplicates would pass without having compared them.
        for (const char* text : {"戸籍に使えない字も含める(&N)", "性別の記載がない名前も含める(&S)",
                                 "点数の内訳(&P)"}) {
            QVERIFY2(owner.values().contains(QString::fromUtf8(text)), text);
        }
    }

    void filtersByReadingAsTheUserTypes() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        Child<QLineEdit>(kouho, "txtYomi")->setFocus();
        // The text is typed rather than set, so the list has to follow input as it arrives from
        // the keyboard.
        test::TypeText(Child<QLineEdit>(kouho, "txtYomi"), QStringLiteral("はると"));
        QCOMPARE(Column(kouho, 1), QStringList({"治門", "春斗", "春人", "ハルト"}));
        // There is no note about left-out names here: 悪太郎 is read あくたろう, so the reading filter
        // already rules it out.
        QCOMPARE(Child<QLabel>(kouho, "lblCount")->text(), QStringLiteral("4 件"));
        // Katakana and hiragana are treated alike: ハル＊ finds the names read はると as well as ハルト.
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("ハル＊"));
        QCOMPARE(Column(kouho, 1), QStringList({"治門", "春人", "ハルト"}));
        // Latin letters are not a reading. The list becomes empty and the label gives the reason
        // in place of a count.
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("haru"));
        QCOMPARE(Child<QTableView>(kouho, "tblKouho")->model()->rowCount(), 0);
        QCOMPARE(
            Child<QLabel>(kouho, "lblCount")->text(),
            QStringLiteral("読みはひらがなかカタカナで入力してください（前方一致は末尾に＊）"));
        Child<QLineEdit>(kouho, "txtYomi")->clear();

        // For 女 the names marked for both sexes, 大翔 and 春人, appear beside 陽翔 and 春子.
        Child<QComboBox>(kouho, "cboSex")->setCurrentIndex(1);
        QCOMPARE(Column(kouho, 1), QStringList({"大翔", "陽翔", "春人", "春子"}));
        // 翔 may stand anywhere in the name. The name 翔 itself is for 男 and therefore stays out.
        Child<QLineEdit>(kouho, "txtMoji")->setText(QStringLiteral("翔"));
        QCOMPARE(Column(kouho, 1), QStringList({"大翔", "陽翔"}));
        Child<QLineEdit>(kouho, "txtMoji")->clear();
        // The four names for 女 all have two characters, so the length filter removes none of them;
        // it is the check box on the next line that takes out 春人 and 春子.
        Child<QComboBox>(kouho, "cboLength")->setCurrentIndex(2);  // 2文字
        Child<QCheckBox>(kouho, "chkKyo")->setChecked(true);
        QCOMPARE(Column(kouho, 1), QStringList({"大翔", "陽翔"}));

        // A refused family name empties the list and says why.
        Child<QLineEdit>(kouho, "txtS1")->clear();
        // Typing passes through 2, which is in range, and ends at 25, one above the limit of 24
        // that the message states.
        QTest::keyClicks(Child<QLineEdit>(kouho, "txtS1"), "25");
        QCOMPARE(Child<QTableView>(kouho, "tblKouho")->model()->rowCount(), 0);
        QCOMPARE(Child<QLabel>(kouho, "lblCount")->text(),
                 QStringLiteral("画数の入力が正しくありません（姓の1文字目の画数は1～24です）"));
    }

    // Alt with a letter that no access key takes types nothing into a field: the family name, its
    // strokes, the filters and the ranking they give stay.
    void altLettersWithoutTargetTypeNothing() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("はると"));
        const QStringList ranked = Column(kouho, 1);
        const char* fields[] = {"txtSei", "txtS1",   "txtS2",   "txtS3",     "cboSex",
                                "cboAge", "txtYomi", "txtMoji", "cboLength", "tblKouho"};
        // Collects the contents of the line edits and combos. The table matches neither cast and
        // adds nothing; its rows are compared separately through Column().
        auto texts = [&] {
            QStringList all;
            for (const char* name : fields) {
                auto* widget = Child<QWidget>(kouho, name);
                if (auto* line = qobject_cast<QLineEdit*>(widget)) all << line->text();
                if (auto* combo = qobject_cast<QComboBox*>(widget)) all << combo->currentText();
            }
            return all;
        };
        const QStringList before = texts();
        for (const char* name : fields) {
            QWidget* widget = Child<QWidget>(kouho, name);
            widget->setFocus();
            // The letters are also sent to the combos and the table, because a plain letter there
            // can jump to an entry that begins with it.
            for (const char letter : {'b', 'g', 'j', 'q', 'w', 'y', 'z'}) {
                QTest::keyClick(widget, letter, Qt::AltModifier);
            }
        }
        QCOMPARE(texts(), before);
        QCOMPARE(Column(kouho, 1), ranked);
        QVERIFY(messages_.shown.isEmpty());
    }

    void typingTheFamilyNameFillsItsStrokes() {
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        // Nothing was entered in the main window, so the candidate window opens without a family
        // name. It is still shown, with the refusal in the label.
        QCOMPARE(Child<QLabel>(kouho, "lblCount")->text(),
                 QStringLiteral("姓名の入力が正しくありません（姓がありません）"));
        Child<QComboBox>(kouho, "cboAge")->setCurrentIndex(0);
        Child<QLineEdit>(kouho, "txtSei")->setFocus();
        test::TypeText(Child<QLineEdit>(kouho, "txtSei"),
                       QStringLiteral("髙田"));  // 髙 beyond the table
        // Both counts come from typing the name alone: 10 for 髙 and 5 for 田.
        QCOMPARE(Child<QLineEdit>(kouho, "txtS1")->text(), QStringLiteral("10"));
        QCOMPARE(Child<QLineEdit>(kouho, "txtS2")->text(), QStringLiteral("5"));
        // Without a sex the names for 男, 女 and both are listed together, seven in all. 髙志 and 九雷
        // stay out because their check boxes are not set.
        QCOMPARE(Child<QLabel>(kouho, "lblCount")->text(),
                 QStringLiteral("7 件（名前に使わない字を含む 1 件を除外）"));  // no sex: all
    }

    void sortsByAnyColumn() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        QHeaderView* header = Child<QTableView>(kouho, "tblKouho")->horizontalHeader();
        // The score's header explains the score as the help does.
        const QString formula =
            header->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY(formula.startsWith(QStringLiteral("点数 ＝ 2 ×")));
        QFile help(QStringLiteral(KIROBU_SOURCE_DIR "/data/Kirobu.hlp"));
        QVERIFY(help.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(help.readAll()).contains(formula));
        QVERIFY(header->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isNull());
        Child<QTableView>(kouho, "tblKouho")->sortByColumn(7, Qt::AscendingOrder);  // 総格
        const QStringList soukaku = Column(kouho, 7);
        QStringList sorted = soukaku;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(soukaku, sorted);
        QCOMPARE(header->sortIndicatorSection(), 7);
        // Descending by score is the order the window opens with, so sorting back must give the
        // first ranking again.
        Child<QTableView>(kouho, "tblKouho")->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(Column(kouho, 1), QStringList({"治門", "大翔", "春人", "ハルト", "翔"}));
    }

    // A sort moves the current row with its name: Enter and the buttons go on working on it.
    void sortingKeepsTheCurrentRow() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        auto* table = Child<QTableView>(kouho, "tblKouho");
        // The opening order is 治門, 大翔, 春人, ハルト, 翔, which puts 春人 at row 2.
        table->setCurrentIndex(table->model()->index(2, 0));  // 春人
        for (const auto& [column, order] :
             {std::pair{1, Qt::AscendingOrder}, std::pair{7, Qt::DescendingOrder},
              std::pair{0, Qt::DescendingOrder}}) {
            table->sortByColumn(column, order);
            // The row number may change with each sort, so the name is read from whatever row is
            // current now. Selection, button and breakdown must still belong to it.
            QCOMPARE(table->currentIndex().siblingAtColumn(1).data().toString(),
                     QStringLiteral("春人"));
            QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
            QVERIFY(Child<QPushButton>(kouho, "cmdUranau")->isEnabled());
            QVERIFY(Child<QPlainTextEdit>(kouho, "txtUchiwake")
                        ->toPlainText()
                        .startsWith(QStringLiteral("春人（")));
        }
        // One more sort moves the rows again just before Enter. The report must be for 春人 with
        // strokes 9 and 2, not for whichever name now stands at the old row number.
        table->sortByColumn(1, Qt::DescendingOrder);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(Reports().size(), 1);
        QCOMPARE(Reports()[0]->Text(),
                 Lf(QString::fromStdString(BuildReport(Person("春人", {"9", "2", ""}, 0),
                                                       test::DirWithSlash(dir_->path()))
                                               .text)));
    }

    // A change of the counting school in the main window ranks the open window anew: its scores,
    // counts and the current row's fields follow the school, and the current row keeps its name
    // and column.
    void aChangeOfSchoolRanksTheOpenWindowAnew() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        auto* table = Child<QTableView>(kouho, "tblKouho");
        auto row = [table](int column) {
            return table->currentIndex().siblingAtColumn(column).data().toString();
        };
        const QStringList shinNames = Column(kouho, 1);
        const QStringList shinScores = Column(kouho, 0);
        const int chimon = static_cast<int>(shinNames.indexOf(QStringLiteral("治門")));
        // Column 2 is chosen instead of 0 so that a reset of the current column would show up in
        // the check after the switch.
        table->setCurrentIndex(table->model()->index(chimon, 2));
        QCOMPARE(row(3), QStringLiteral("8,8"));

        // 治 counts 9 instead of 8 in this school, so 治門 goes from 8,8 to 9,8. Its 人格, for example,
        // changes from 5 + 8 = 13 to 5 + 9 = 14, and the scores change with such sums.
        window_->findChild<QAction*>("mnuKyujitai")->trigger();
        QCOMPARE(row(1), QStringLiteral("治門"));
        QCOMPARE(table->currentIndex().column(), 2);
        QCOMPARE(row(3), QStringLiteral("9,8"));
        QVERIFY(Column(kouho, 0) != shinScores);
        QCOMPARE(kouho->CurrentRowFields()->strokes,
                 (std::array<std::string, 6>{"3", "5", "", "9", "8", ""}));
        QVERIFY(Child<QPlainTextEdit>(kouho, "txtUchiwake")
                    ->toPlainText()
                    .startsWith(QStringLiteral("治門（")));
        // The same ranking as a window opened under the school.
        const QStringList kyuNames = Column(kouho, 1);
        const QStringList kyuScores = Column(kouho, 0);
        // Opening again must return the same window and rank it from the start. Equal names and
        // scores show that the update in place left nothing of the former school behind.
        QCOMPARE(Open(), kouho);
        QCOMPARE(Column(kouho, 1), kyuNames);
        QCOMPARE(Column(kouho, 0), kyuScores);

        // Switching back has to restore the first ranking completely.
        window_->findChild<QAction*>("mnuShinjitai")->trigger();
        QCOMPARE(Column(kouho, 1), shinNames);
        QCOMPARE(Column(kouho, 0), shinScores);
    }

    // The family name taken from a record comes without Name.txt's filling, so End and BackSpace
    // delete its last character; every change refills all three counts; a count without its
    // character is refused with the reason and no row, so no report opens for it.
    void theFamilyNameFollowsWhatIsTyped() {
        // Puts one record with strokes 3 and 8 into Name.txt, so the main window has a person who
        // was read from the file rather than typed.
        QVERIFY(AddRecord(test::DirWithSlash(dir_->path()),
                          {"小林", "一", {3, 8, 0, 1, 0, 0}, 1, 1, ""})
                    .status.ok());
        window_->RunCommand(Command::First);
        QCOMPARE(Main<QLineEdit>("txtSei")->text(), QStringLiteral("小林  "));  // kept there
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        auto* sei = Child<QLineEdit>(kouho, "txtSei");
        auto strokes = [kouho] {
            return QStringList{Child<QLineEdit>(kouho, "txtS1")->text(),
                               Child<QLineEdit>(kouho, "txtS2")->text(),
                               Child<QLineEdit>(kouho, "txtS3")->text()};
        };
        auto* count = Child<QLabel>(kouho, "lblCount");
        QCOMPARE(sei->text(), QStringLiteral("小林"));
        sei->setFocus();
        QTest::keyClick(sei, Qt::Key_End);
        // If the filling blanks had come along, this key would delete a blank and 小林 would remain.
        QTest::keyClick(sei, Qt::Key_Backspace);
        QCOMPARE(sei->text(), QStringLiteral("小"));
        // Removing 林 also empties its count, because the counts are filled again from what is left
        // of the name.
        QCOMPARE(strokes(), QStringList({"3", "", ""}));
        QCOMPARE(count->text(), QStringLiteral("5 件（名前に使わない字を含む 1 件を除外）"));
        test::TypeText(sei, QStringLiteral("林"));
        QCOMPARE(strokes(), QStringList({"3", "8", ""}));

        const QString refused = QStringLiteral(
            "画数の入力が正しくありません（姓に2文字目がないのに、2文字目の画数があります）");
        QTest::keyClick(sei, Qt::Key_Backspace);
        Child<QLineEdit>(kouho, "txtS2")->setFocus();
        // An 8 typed by hand for a character that is not there: the name is just 小 at this point.
        QTest::keyClicks(Child<QLineEdit>(kouho, "txtS2"), "8");
        QCOMPARE(count->text(), refused);
        QCOMPARE(Child<QTableView>(kouho, "tblKouho")->model()->rowCount(), 0);
        QVERIFY(!Child<QPushButton>(kouho, "cmdUranau")->isEnabled());

        // The main window keeps a count after its character (its own rule); taken over, it is
        // refused the same way.
        window_->RunCommand(Command::NewEntry);
        // Shortening the name from 小林 to 小 leaves the 8 in the main window's second box. Opening
        // the candidate window then takes over that combination.
        Main<QLineEdit>("txtSei")->setText(QStringLiteral("小林"));
        Main<QLineEdit>("txtSei")->setText(QStringLiteral("小"));
        QCOMPARE(Main<QLineEdit>("txtS2")->text(), QStringLiteral("8"));
        Main<QComboBox>("cboAge")->setCurrentIndex(0);
        QCOMPARE(Open(), kouho);
        QCOMPARE(count->text(), refused);
        QVERIFY(Reports().isEmpty());
    }

    void enterOnARowOpensItsReportAsDivinationWould() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("はると"));
        Child<QTableView>(kouho, "tblKouho")->setFocus();
        // With the reading given, the rows are 治門, 春斗, 春人, ハルト, so row 2 is 春人.
        Child<QTableView>(kouho, "tblKouho")
            ->setCurrentIndex(Child<QTableView>(kouho, "tblKouho")->model()->index(2, 0));  // 春人
        QTest::keyClick(Child<QTableView>(kouho, "tblKouho"), Qt::Key_Return);
        QList<ReportWindow*> reports = Reports();
        QCOMPARE(reports.size(), 1);
        const ReportResult expected =
            BuildReport(Person("春人", {"9", "2", ""}, 0), test::DirWithSlash(dir_->path()));
        QCOMPARE(reports[0]->Text(), Lf(QString::fromStdString(expected.text)));
        // The clipboard gets the report with the line ends BuildReport() produced, so it is
        // compared without Lf().
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(expected.text));

        // A double click does the same for another row.
        const QRect cell =
            Child<QTableView>(kouho, "tblKouho")
                ->visualRect(Child<QTableView>(kouho, "tblKouho")->model()->index(0, 1));
        // visualRect() gives viewport coordinates, so the clicks are sent to the viewport and not
        // to the table. Row 0 is 治門, a different row from the one Enter was pressed on.
        QTest::mouseClick(Child<QTableView>(kouho, "tblKouho")->viewport(), Qt::LeftButton, {},
                          cell.center());
        QTest::mouseDClick(Child<QTableView>(kouho, "tblKouho")->viewport(), Qt::LeftButton, {},
                           cell.center());
        QCOMPARE(Reports().size(), 2);

        // Without a sex the report is refused with the main window's message.
        Child<QComboBox>(kouho, "cboSex")->setCurrentIndex(-1);
        Child<QPushButton>(kouho, "cmdUranau")->click();
        QCOMPARE(Reports().size(), 2);
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].text, QStringLiteral("性別の入力が正しくありません"));
        QCOMPARE(kouho->focusWidget(), Child<QWidget>(kouho, "cboSex"));
    }

    void aRowBecomesANewEntryInTheMainWindow() {
        FillYamada(0);
        CandidateWindow* kouho = Open();
        QVERIFY(kouho);
        Child<QLineEdit>(kouho, "txtYomi")->setText(QStringLiteral("はると"));
        // Selecting the text first makes the typed 6 replace the 5 instead of being added to it.
        Child<QLineEdit>(kouho, "txtS2")->selectAll();
        QTest::keyClicks(Child<QLineEdit>(kouho, "txtS2"), "6");  // a count the user gave otherwise
        Child<QTableView>(kouho, "tblKouho")
            ->setCurrentIndex(Child<QTableView>(kouho, "tblKouho")->model()->index(0, 0));
        const QString name =
            Child<QTableView>(kouho, "tblKouho")->model()->index(0, 1).data().toString();
        Child<QPushButton>(kouho, "cmdShinki")->click();
        QVERIFY(window_->IsNewEntry());
        QCOMPARE(Main<QLineEdit>("txtSei")->text(), QStringLiteral("山田"));
        QCOMPARE(Main<QLineEdit>("txtMei")->text(), name);
        const InputFields fields = window_->Fields();
        QCOMPARE(fields.strokes[0], std::string("3"));
        // The 6 given by hand must arrive in the new entry. The usual count for 田 is 5, so filling
        // the boxes from the name again would show here.
        QCOMPARE(fields.strokes[1], std::string("6"));
        QCOMPARE(fields.sexIndex, 0);
        QCOMPARE(fields.ageIndex, 0);
        const std::optional<InputFields> row = kouho->CurrentRowFields();
        QVERIFY(row);
        QCOMPARE(fields.strokes, row->strokes);
        QVERIFY(Main<QLineEdit>("txtS2")->toolTip().isEmpty());
    }

    void aMissingCandidateFileIsReportedAndOpensNothing() {
        // The main window is already open at this point, so the file is missed at the moment the
        // menu action is triggered.
        QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("Candidates.bin"))));
        window_->findChild<QAction*>("mnuKouho")->trigger();
        QVERIFY(!window_->findChild<CandidateWindow*>("frmKouho"));
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(messages_.shown[0].caption, QStringLiteral("名前の候補"));
        QVERIFY(messages_.shown[0].text.startsWith(
            QStringLiteral("名前の候補のファイルを開けませんでした。")));
    }
};

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(CandidateWindowTest)
#include "CandidateWindowTest.moc"
