// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QValidator>
#include <cstddef>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kirobu {

struct LimitedEdit {
    QString text;
    int cursor = 0;
};

// The length of a field's text in CP932 bytes as Name.txt stores it: a line break is CR LF.
std::size_t StoredByteLength(const QString& text);

// The text after a user's edit, held to maxBytes stored bytes: characters the edit inserted
// before the cursor are dropped from the end of the insertion until the text fits. An edit that
// does not make the text longer in bytes (deleting, or a text the program set beyond the limit)
// is kept as it is.
LimitedEdit LimitCp932Edit(const QString& before, const QString& after, int cursor,
                           std::size_t maxBytes);

// A balloon at the field saying why what was typed has been cut; it goes away by itself.
void ShowTooLongBalloon(QWidget* field, const QString& text);

// Holds a line edit to maxBytes bytes of CP932 while the user types, pastes or drops text; text
// the program sets with setText is not limited. Installs itself as the edit's validator. When
// tooLong is not empty, a cut shows it in a balloon.
class Cp932Limit : public QValidator {
    Q_OBJECT
public:
    Cp932Limit(QLineEdit* edit, std::size_t maxBytes, QString tooLong = {});

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    std::size_t maxBytes_;
    QString tooLong_;
    QString lastText_;  // the edit's text before the change being validated
};

// The same limit for a multi-line box, whose line breaks count as CR LF. Text the program sets
// with setPlainText, which clears the undo history, is not limited.
class Cp932MemoLimit : public QObject {
    Q_OBJECT
public:
    Cp932MemoLimit(QPlainTextEdit* edit, std::size_t maxBytes, QString tooLong);

private:
    void Apply();

    QPlainTextEdit* edit_;
    std::size_t maxBytes_;
    QString tooLong_;
    QString lastText_;
    bool applying_ = false;
};

}  // namespace kirobu
