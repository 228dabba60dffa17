#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace kirobu {

// The Japanese system font families the windows name. InstallFontSubstitutions maps them onto
// the fonts a Debian system has.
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

// A colour stored as &H00BBGGRR&.
QColor ColorFromBgr(std::uint32_t bbggrr);

// Narrows the padding around the titles of a menu bar, so that the main window's four menus fit
// its fixed width instead of the last one moving behind an overflow button.
void MakeMenuBarCompact(QWidget* menuBar);

// Window coordinates are given in twips; 15 twips are one logical pixel.
constexpr int Twips(int twips) {
    return twips / 15;
}

}  // namespace kirobu
