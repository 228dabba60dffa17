// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SimulatedBoldLabel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kirobu {

bool HasBoldFace(const QFont& font) {
    // The family found does not depend on the weight asked for; asking with the regular weight
    // reuses the regular face the label draws with instead of loading the bold one as well.
    QFont regular = font;
    regular.setBold(false);
    const QString family = QFontInfo(regular).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold;
    });
}

void SimulatedBoldLabel::paintEvent(QPaintEvent* event) {
    if (!font().bold() || HasBoldFace(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QFont regular = font();
    regular.setBold(false);
    const int strike =
        std::max(1, static_cast<int>(std::lround(QFontInfo(regular).pixelSize() / 24.0)));
    QPainter painter(this);
    painter.setFont(regular);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    for (int down = 0; down <= strike; ++down) {
        for (int right = 0; right <= strike; ++right) {
            painter.drawText(area.translated(right, down), static_cast<int>(alignment()), text());
        }
    }
}

}  // namespace kirobu
