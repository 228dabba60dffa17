// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

namespace kirobu {

// The Japanese texts that Qt's own Japanese catalogue lacks for the print dialog, the printer
// support and the file dialog's 種類 column: the catalogue Debian ships with Qt 6.4 still
// translates the older wording ("Duplex Printing", "Long side") and nothing that came later.
// Answers only those texts; every other text falls through to Qt's catalogue.
class QtJapaneseSupplement final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;
};

}  // namespace kirobu
