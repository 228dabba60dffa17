#pragma once

#include <QString>
#include <QValidator>
#include <cstddef>

class QLineEdit;

namespace kirobu {

struct LimitedEdit {
    QString text;
    int cursor = 0;
};

// The text after a user's edit, held to maxBytes bytes of CP932: characters the edit inserted
// before the cursor are dropped from the end of the insertion until the text fits. An edit that
// does not make the text longer in bytes (deleting, or a text the program set beyond the limit)
// is kept as it is.
LimitedEdit LimitCp932Edit(const QString& before, const QString& after, int cursor,
                           std::size_t maxBytes);

// Holds a line edit to maxBytes bytes of CP932 while the user types, pastes or drops text; text
// the program sets with setText is not limited. Installs itself as the edit's validator.
class Cp932Limit : public QValidator {
    Q_OBJECT
public:
    Cp932Limit(QLineEdit* edit, std::size_t maxBytes);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    std::size_t maxBytes_;
    QString lastText_;  // the edit's text before the change being validated
};

}  // namespace kirobu
