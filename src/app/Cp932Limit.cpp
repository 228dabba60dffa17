// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cp932Limit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "app/Balloon.h"
#include "platform/Cp932.h"

namespace kirobu {
namespace {

int CommonPrefixLength(const QString& a, const QString& b) {
    const qsizetype limit = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < limit && a[n] == b[n]) {
        ++n;
    }
    // Never end the prefix between the two halves of a surrogate pair.
    if (n > 0 && n < b.size() && b[n].isLowSurrogate()) {
        --n;
    }
    return static_cast<int>(n);
}

}  // namespace

std::size_t StoredByteLength(const QString& text) {
    return Cp932ByteLength(text.toStdString()) + static_cast<std::size_t>(text.count(u'\n'));
}

LimitedEdit LimitCp932Edit(const QString& before, const QString& after, int cursor,
                           std::size_t maxBytes) {
    const std::size_t beforeBytes = StoredByteLength(before);
    LimitedEdit result{after, cursor};
    if (StoredByteLength(after) <= std::max(maxBytes, beforeBytes)) {
        return result;
    }
    const int insertStart = CommonPrefixLength(before, after);
    while (result.cursor > insertStart && StoredByteLength(result.text) > maxBytes) {
        int width = 1;
        if (result.cursor >= 2 && result.text[result.cursor - 1].isLowSurrogate() &&
            result.text[result.cursor - 2].isHighSurrogate()) {
            width = 2;
        }
        result.cursor -= width;
        result.text.remove(result.cursor, width);
    }
    if (StoredByteLength(result.text) > std::max(maxBytes, beforeBytes)) {
        // The edit only grew the text outside the insertion point; refuse it whole.
        return {before, std::min(cursor, static_cast<int>(before.size()))};
    }
    return result;
}

void ShowTooLongBalloon(QWidget* field, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    Balloon::ShowAt(field, text);
}

Cp932Limit::Cp932Limit(QLineEdit* edit, std::size_t maxBytes, QString tooLong)
    : QValidator(edit),
      edit_(edit),
      maxBytes_(maxBytes),
      tooLong_(std::move(tooLong)),
      lastText_(edit->text()) {
    // textChanged follows every change once it has been validated, so during validate()
    // lastText_ still holds the text the change started from.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
    edit->setValidator(this);
}

QValidator::State Cp932Limit::validate(QString& input, int& pos) const {
    // The line edit validates the text the program sets too, right after clearing its undo
    // history; a user's edit always leaves a step to undo. Program text passes unlimited.
    if (!edit_->isUndoAvailable()) {
        return Acceptable;
    }
    const LimitedEdit limited = LimitCp932Edit(lastText_, input, pos, maxBytes_);
    if (limited.text == input) {
        return Acceptable;
    }
    ShowTooLongBalloon(edit_, tooLong_);
    if (limited.text == lastText_) {
        // Nothing of the edit fits: the edit undoes it and keeps its history.
        return Invalid;
    }
    input = limited.text;
    pos = limited.cursor;
    return Acceptable;
}

Cp932MemoLimit::Cp932MemoLimit(QPlainTextEdit* edit, std::size_t maxBytes, QString tooLong)
    : QObject(edit),
      edit_(edit),
      maxBytes_(maxBytes),
      tooLong_(std::move(tooLong)),
      lastText_(edit->toPlainText()) {
    connect(edit, &QPlainTextEdit::textChanged, this, &Cp932MemoLimit::Apply);
}

// Runs after each change of the text: cuts what the change inserted beyond the limit, as one
// undo step with the change itself.
void Cp932MemoLimit::Apply() {
    if (applying_) {
        return;
    }
    const QString text = edit_->toPlainText();
    const QString before = std::exchange(lastText_, text);
    if (!edit_->document()->isUndoAvailable()) {
        return;
    }
    const LimitedEdit limited =
        LimitCp932Edit(before, text, edit_->textCursor().position(), maxBytes_);
    if (limited.text == text) {
        return;
    }
    // Replace the span where the two texts differ.
    const qsizetype prefix = CommonPrefixLength(text, limited.text);
    qsizetype suffix = 0;
    while (suffix < text.size() - prefix && suffix < limited.text.size() - prefix &&
           text[text.size() - 1 - suffix] == limited.text[limited.text.size() - 1 - suffix]) {
        ++suffix;
    }
    applying_ = true;
    QTextCursor cursor(edit_->document());
    cursor.joinPreviousEditBlock();
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(text.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(limited.text.mid(prefix, limited.text.size() - prefix - suffix));
    cursor.endEditBlock();
    cursor.setPosition(limited.cursor);
    edit_->setTextCursor(cursor);
    applying_ = false;
    lastText_ = edit_->toPlainText();
    ShowTooLongBalloon(edit_, tooLong_);
}

}  // namespace kirobu
