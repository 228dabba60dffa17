// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace kirobu {

// The Japanese system font families the windows and the printed report name.
// InstallFontSubstitutions maps them onto the fonts a Debian system has.
inline const QString kPMinchoFamily = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kPGothicFamily = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMinchoFamily = QStringLiteral("ＭＳ 明朝");
inline const QString kGothicFamily = QStringLiteral("ＭＳ ゴシック");

void InstallFontSubstitutions();

struct FontStyle {
    bool bold = false;
    bool italic = false;
};

QFont MakeFont(const QString& family, double pointSize, FontStyle style = {});

// The report text's font, fixed-width so that its full-width alignment holds.
inline QFont ReportTextFont() {
    return MakeFont(kGothicFamily, 10.5);
}

}  // namespace kirobu
