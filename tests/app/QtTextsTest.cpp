// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs in Japanese. Run with the environment's locale unset (see CMakeLists.txt), as
// on a desktop where LANG is not set.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/FileDialogs.h"
#include "uilocale/JapaneseUi.h"

namespace kirobu {
namespace {

// Every text a dialog shows in its buttons, group boxes, labels and tabs.
QStringList ShownTexts(const QWidget& dialog) {
    QStringList texts;
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    for (const auto* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
    for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const auto* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    return texts;
}

// The text the file list of the open dialog shows in column of the row named name.
QString ListedText(const QFileDialog& dialog, const QString& name, int column) {
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        if (model->index(row, 0, view->rootIndex()).data().toString() == name) {
            return model->index(row, column, view->rootIndex()).data().toString();
        }
    }
    return {};
}

}  // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseJapaneseUi()); }

    // The print dialog's page range and double-sided choices are texts Qt's Japanese catalogue
    // does not have; the printer properties' 詳細 tab appears only with a real printer, so its
    // text is asked of the translators directly.
    void printDialogIsJapanese() {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        const QStringList shown = ShownTexts(dialog);
        for (const char* english :
             {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding"}) {
            QVERIFY2(!shown.contains(QLatin1String(english)), english);
        }
        for (const char* japanese : {"ページ指定", "両面印刷", "なし", "長辺綴じ", "短辺綴じ"}) {
            QVERIFY2(shown.contains(QString::fromUtf8(japanese)), japanese);
        }
        QCOMPARE(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced"),
                 QStringLiteral("詳細"));
        // The catalogue's own texts still come through.
        QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Print all"),
                 QStringLiteral("すべて印刷"));
    }

    // The file list writes a file's date and size in the program's Japanese locale, not in the
    // environment's ("20 Dec 2026 10:05:00", "9 bytes"), and a folder's type in Japanese.
    void fileDialogListIsJapanese() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        QFile file(folder.filePath(QStringLiteral("Name.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("sei,mei\r\n"), 9);
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 20), QTime(10, 5)),
                                 QFileDevice::FileModificationTime));
        file.close();

        QString date;
        QString size;
        QString folderType;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // The list fills from a thread of its own.
            for (int wait = 0; dialog && (date.isEmpty() || folderType.isEmpty()) && wait < 100;
                 ++wait) {
                QTest::qWait(50);
                date = ListedText(*dialog, QStringLiteral("Name.csv"), 3);
                size = ListedText(*dialog, QStringLiteral("Name.csv"), 1);
                folderType = ListedText(*dialog, QStringLiteral("sub"), 2);
            }
            if (dialog) dialog->reject();
        });
        FileQuestion question;
        question.caption = QStringLiteral("開く");
        question.start = folder.path();
        QtFileDialogs().AskOpenFile(nullptr, question);
        QCOMPARE(date, QStringLiteral("2026/12/20 10:05"));
        QCOMPARE(size, QStringLiteral("9 バイト"));
        QCOMPARE(folderType, QStringLiteral("フォルダー"));
    }

    void fileSizesHaveOneJapaneseReadableUnit_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << qint64{0} << QStringLiteral("0 バイト");
        QTest::newRow("under 1 KB") << qint64{1023} << QStringLiteral("1,023 バイト");
        QTest::newRow("1 KB") << qint64{1024} << QStringLiteral("1.0 KB");
        QTest::newRow("a half") << qint64{1536} << QStringLiteral("1.5 KB");
        QTest::newRow("rounds up into MB") << qint64{1048575} << QStringLiteral("1.0 MB");
        QTest::newRow("MB") << qint64{9663676} << QStringLiteral("9.2 MB");
        QTest::newRow("GB") << qint64{5} * 1024 * 1024 * 1024 << QStringLiteral("5.0 GB");
    }

    void fileSizesHaveOneJapaneseReadableUnit() {
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QCOMPARE(FileSizeText(bytes), shown);
    }
};

}  // namespace kirobu

QTEST_MAIN(kirobu::QtTextsTest)
#include "QtTextsTest.moc"
