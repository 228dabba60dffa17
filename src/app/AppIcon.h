// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <thread>

namespace kirobu {

// The program's 32 x 32 icon, built into the program.
QIcon AppIcon();

// Qt asks every image plug-in whether it can read an image file before it tries its own PNG
// reader, and so loads them all the first time an icon is read (the main window's, and its menu
// bar's). The thread returned reads the icon's header to load them meanwhile, beside the splash.
std::jthread LoadImagePluginsAside();

}  // namespace kirobu
