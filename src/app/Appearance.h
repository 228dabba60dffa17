// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

#include "print/Fonts.h"

namespace kirobu {

// MakeFont for the windows: the same font, named by the first family of the substitution list
// that is installed (the substitutes after it stay as the font's fallbacks). Qt looks a family up
// by its own name before its substitutes, and a name that is not installed costs a fontconfig
// fallback search for every script the text uses.
QFont MakeScreenFont(const QString& family, double pointSize, FontStyle style = {});

// A colour stored as &H00BBGGRR&.
QColor ColorFromBgr(std::uint32_t bbggrr);

// Narrows the padding around the titles of a menu bar and sets its titles a step smaller, so that
// the main window's four menus fit its fixed width, a gap apart, instead of the last one moving
// behind an overflow button.
void MakeMenuBarCompact(QWidget* menuBar);

// Window coordinates are given in twips; 15 twips are one logical pixel.
constexpr int Twips(int twips) {
    return twips / 15;
}

}  // namespace kirobu
