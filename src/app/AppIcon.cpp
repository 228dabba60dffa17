// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include <QString>

namespace kirobu {

QIcon AppIcon() {
    return QIcon(QStringLiteral(":/kirobu.png"));
}

}  // namespace kirobu
