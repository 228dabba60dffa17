#include "app/Appearance.h"

#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <QWidget>

namespace kirobu {

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(kPMinchoFamily, {"IPAPMincho", "Noto Serif CJK JP"});
    QFont::insertSubstitutions(kPGothicFamily, {"IPAPGothic", "Noto Sans CJK JP"});
    QFont::insertSubstitutions(kMinchoFamily, {"IPAMincho", "Noto Serif CJK JP"});
    // The report window's fixed-width font, so that full-width alignment holds.
    QFont::insertSubstitutions(kGothicFamily, {"IPAGothic", "Noto Sans Mono CJK JP"});
}

QFont MakeFont(const QString& family, double pointSize, FontStyle style) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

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
