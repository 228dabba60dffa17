// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace kirobu {

// The program's 32 x 32 icon, built into the program.
QIcon AppIcon();

}  // namespace kirobu
