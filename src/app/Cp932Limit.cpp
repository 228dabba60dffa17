#include "app/Cp932Limit.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/Cp932.h"

namespace kirobu {
namespace {

std::size_t ByteLength(const QString& text) {
    return Cp932ByteLength(text.toStdString());
}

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

LimitedEdit LimitCp932Edit(const QString& before, const QString& after, int cursor,
                           std::size_t maxBytes) {
    const std::size_t beforeBytes = ByteLength(before);
    LimitedEdit result{after, cursor};
    if (ByteLength(after) <= std::max(maxBytes, beforeBytes)) {
        return result;
    }
    const int insertStart = CommonPrefixLength(before, after);
    while (result.cursor > insertStart && ByteLength(result.text) > maxBytes) {
        int width = 1;
        if (result.cursor >= 2 && result.text[result.cursor - 1].isLowSurrogate() &&
            result.text[result.cursor - 2].isHighSurrogate()) {
            width = 2;
        }
        result.cursor -= width;
        result.text.remove(result.cursor, width);
    }
    if (ByteLength(result.text) > std::max(maxBytes, beforeBytes)) {
        // The edit only grew the text outside the insertion point; refuse it whole.
        return {before, std::min(cursor, static_cast<int>(before.size()))};
    }
    return result;
}

Cp932Limit::Cp932Limit(QLineEdit* edit, std::size_t maxBytes)
    : QValidator(edit), edit_(edit), maxBytes_(maxBytes), lastText_(edit->text()) {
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
    if (limited.text == lastText_ && input != lastText_) {
        // Nothing of the edit fits: the edit undoes it and keeps its history.
        return Invalid;
    }
    input = limited.text;
    pos = limited.cursor;
    return Acceptable;
}

}  // namespace kirobu
