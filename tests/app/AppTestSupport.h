#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>

#include "app/Command.h"
#include "app/MessageBoxes.h"
#include "app/Startup.h"
#include "platform/AppPath.h"

namespace kirobu::test {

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

inline std::string DirWithSlash(const QString& path) {
    return WithTrailingSlash(QDir(path).absolutePath().toStdString());
}

// Starts the program as main() does, in dir, answering its message boxes with messages; the
// help viewer is a program that does not exist. The directory gets the kanji stroke data, as an
// installed program has it, unless it holds a file of that name already.
inline FrmInput* StartProgram(const QTemporaryDir& dir, RecordingMessages& messages) {
    QFile::copy(QStringLiteral(KIROBU_SOURCE_DIR "/data/KanjiStrokes.txt"),
                dir.filePath(QStringLiteral("KanjiStrokes.txt")));
    AppContext context;
    context.paths = InOneDirectory(DirWithSlash(dir.path()));
    context.helpProgram = dir.filePath("no-viewer");
    context.messages = &messages;
    return Main(context);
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
