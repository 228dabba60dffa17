// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

#include "print/Fonts.h"

namespace kirobu {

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
