// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>

#include "app/Command.h"
#include "app/FileDialogs.h"
#include "app/FrmInput.h"
#include "app/MessageBoxes.h"
#include "app/Startup.h"
#include "platform/AppPath.h"

namespace kirobu::test {

// The child of parent with that objectName; the test program stops when there is none, so a
// renamed control shows as such instead of as a null pointer.
template <typename T>
T* Find(const QObject* parent, const char* objectName) {
    T* found = parent->findChild<T*>(QString::fromLatin1(objectName));
    if (!found) {
        qFatal("no %s named %s", T::staticMetaObject.className(), objectName);
    }
    return found;
}

// What the main window's fields show.
struct ScreenState {
    QString sei;
    QString mei;
    QStringList strokes;  // txtS1, txtS2, txtS3, txtM1, txtM2, txtM3
    QString memo;
    int sex = -1;  // the combo boxes' current index
    int age = -1;
    bool operator==(const ScreenState&) const = default;
};

inline const char* const kStrokeBoxes[] = {"txtS1", "txtS2", "txtS3", "txtM1", "txtM2", "txtM3"};

inline ScreenState ReadScreen(const QWidget* window) {
    ScreenState screen;
    screen.sei = Find<QLineEdit>(window, "txtSei")->text();
    screen.mei = Find<QLineEdit>(window, "txtMei")->text();
    for (const char* box : kStrokeBoxes) {
        screen.strokes.append(Find<QLineEdit>(window, box)->text());
    }
    screen.memo = Find<QPlainTextEdit>(window, "txtMemo")->toPlainText();
    screen.sex = Find<QComboBox>(window, "cboSex")->currentIndex();
    screen.age = Find<QComboBox>(window, "cboAge")->currentIndex();
    return screen;
}

// Fills the fields the way the user leaves them: the names first (in new-entry mode they fill
// the stroke boxes), then the stroke boxes, the memo and the combo boxes.
inline void EnterScreen(QWidget* window, const ScreenState& screen) {
    Find<QLineEdit>(window, "txtSei")->setText(screen.sei);
    Find<QLineEdit>(window, "txtMei")->setText(screen.mei);
    for (qsizetype i = 0; i < screen.strokes.size(); ++i) {
        Find<QLineEdit>(window, kStrokeBoxes[i])->setText(screen.strokes[i]);
    }
    Find<QPlainTextEdit>(window, "txtMemo")->setPlainText(screen.memo);
    Find<QComboBox>(window, "cboSex")->setCurrentIndex(screen.sex);
    Find<QComboBox>(window, "cboAge")->setCurrentIndex(screen.age);
}

// Shown by QCOMPARE when two screens differ.
inline char* toString(const ScreenState& screen) {
    const QString text =
        QStringLiteral("{sei \"%1\" mei \"%2\" strokes [%3] memo \"%4\" sex %5 age %6}")
            .arg(screen.sei, screen.mei, screen.strokes.join(','), screen.memo)
            .arg(screen.sex)
            .arg(screen.age);
    return qstrdup(text.toUtf8().constData());
}

// Geometry by relation, so that a font a few pixels wider does not fail a layout test.
inline bool Inside(const QRect& inner, const QRect& outer) {
    return outer.contains(inner);
}
inline bool LeftOf(const QRect& left, const QRect& right) {
    return left.right() < right.left();
}
inline bool Overlap(const QRect& a, const QRect& b) {
    return a.intersects(b);
}

// Answers every message box at once and keeps what was shown.
class RecordingMessages final : public MessageBoxes {
public:
    struct Shown {
        QString text;
        MsgStyle style;
        QString caption;
    };

    MsgAnswer Show(QWidget*, const QString& text, MsgStyle style, const QString& caption) override {
        shown.append({text, style, caption});
        return answer;
    }

    QList<Shown> shown;
    MsgAnswer answer = MsgAnswer::Ok;
};

// Answers every file dialog at once with the answers in turn and keeps what was asked. A save
// answer the caller refuses is followed by the next, as the dialog stays open for another
// choice; with no answer left the dialog is cancelled. An answer without a filter takes the one
// the dialog would show chosen.
class RecordingFileDialogs final : public FileDialogs {
public:
    struct Asked {
        bool save;
        FileQuestion question;
    };

    FileAnswer AskSaveFile(QWidget* parent, const FileQuestion& question) override {
        asked.append({true, question});
        return Answer(parent, question);
    }
    FileAnswer AskOpenFile(QWidget* parent, const FileQuestion& question) override {
        asked.append({false, question});
        return Answer(parent, question);
    }

    QList<Asked> asked;
    QList<FileAnswer> answers;

private:
    FileAnswer Answer(QWidget* parent, const FileQuestion& question) {
        while (!answers.isEmpty()) {
            FileAnswer answer = answers.takeFirst();
            if (answer.filter.isEmpty()) {
                answer.filter = question.filter.isEmpty() && !question.filters.isEmpty()
                                    ? question.filters.constFirst()
                                    : question.filter;
            }
            if (answer.path.isEmpty() || !question.refused ||
                !question.refused(parent, answer.path)) {
                return answer;
            }
        }
        return {};
    }
};

inline std::string DirWithSlash(const QString& path) {
    return WithTrailingSlash(QDir(path).absolutePath().toStdString());
}

// Starts the program as main() does, in dir, answering its message boxes and file dialogs; the
// help viewer is a program that does not exist. The directory gets the kanji stroke data, as an
// installed program has it, unless it holds a file of that name already.
inline FrmInput* StartProgram(const QTemporaryDir& dir, RecordingMessages& messages,
                              RecordingFileDialogs& files) {
    for (const QString& name :
         {QStringLiteral("KanjiStrokes.txt"), QStringLiteral("KanjiStrokesKyu.txt")}) {
        QFile::copy(QStringLiteral(KIROBU_SOURCE_DIR "/data/") + name, dir.filePath(name));
    }
    AppContext context;
    context.paths = InOneDirectory(DirWithSlash(dir.path()));
    context.helpProgram = dir.filePath("no-viewer");
    context.messages = &messages;
    context.files = &files;
    return Main(context);
}

// The main window alone, as start-up leaves it over an empty database, with every file in
// programDir; helpProgram is the help viewer it starts (none by default).
inline FrmInput* OpenMainWindow(const QString& programDir, RecordingMessages& messages,
                                RecordingFileDialogs& files,
                                const QString& helpProgram = QString()) {
    auto* window =
        new FrmInput(InOneDirectory(DirWithSlash(programDir)), helpProgram, messages, files);
    window->Load(0);
    window->show();
    return window;
}

// A program directory holding copies of the reading files beside the program.
inline void CopyReadingFiles(const QString& to) {
    const QDir data(QStringLiteral(KIROBU_SOURCE_DIR "/data"));
    for (const QString& name : data.entryList({"*.txt"}, QDir::Files)) {
        if (name != QStringLiteral("CMakeLists.txt")) {
            QFile::copy(data.filePath(name), QDir(to).filePath(name));
        }
    }
}

// Types text one character at a time as key events carrying the character, as an input method
// commits it; QTest::keyClicks takes ASCII only.
inline void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, width),
                            Qt::NoModifier);
        i += width - 1;
    }
}

// Top-level windows of the given objectName that are still open.
inline QList<QWidget*> OpenWindows(const QString& objectName) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible()) {
            found.append(widget);
        }
    }
    return found;
}

// Deletes every top-level window a test left behind.
inline void DeleteAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget()) {
            windows.append(widget);
        }
    }
    for (const QPointer<QWidget>& window : windows) {
        delete window.data();
    }
    QApplication::processEvents();
}

}  // namespace kirobu::test

Q_DECLARE_METATYPE(kirobu::Command)
Q_DECLARE_METATYPE(kirobu::test::ScreenState)
