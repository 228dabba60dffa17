#pragma once

#include <QFileDialog>
#include <functional>

namespace kirobu {

// The file dialog of a report's Save As. A file that refused() turns down (it has told the user
// why) keeps the dialog open for another choice, before any question about replacing the file.
class SaveAsDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveAsDialog(QWidget* parent, const QString& caption, const QString& start,
                 const QString& filters,
                 std::function<bool(QWidget* dialog, const QString& path)> refused);

protected:
    void accept() override;

private:
    std::function<bool(QWidget* dialog, const QString& path)> refused_;
};

}  // namespace kirobu
