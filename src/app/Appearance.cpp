// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Appearance.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace kirobu {

namespace {

// Fusion pads a menu bar title by about eight pixels each side and spaces titles six apart;
// this keeps four pixels each side and no extra space between them.
class CompactMenuBarStyle final : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem) result.setWidth(result.width() - 8);
        return result;
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_MenuBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void MakeMenuBarCompact(QWidget* menuBar) {
    auto* style = new CompactMenuBarStyle;
    style->setParent(menuBar);
    menuBar->setStyle(style);
}

QColor ColorFromBgr(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFFu), static_cast<int>((bbggrr >> 8) & 0xFFu),
                  static_cast<int>((bbggrr >> 16) & 0xFFu));
}

}  // namespace kirobu
