// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include <QImageReader>
#include <QString>

namespace kirobu {

namespace {

// The icon and the thread below use the same resource path, so the header read aside is the icon's
// own.
const QString kIconFile = QStringLiteral(":/kirobu.png");

}  // namespace

QIcon AppIcon() {
    return QIcon(kIconFile);
}

std::jthread LoadImagePluginsAside() {
    return std::jthread([] { QImageReader(kIconFile).canRead(); });
}

}  // namespace kirobu
