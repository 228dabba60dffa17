// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Appearance.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace kirobu {

namespace {

// The padding each side of a compact menu bar title: two titles stay twice this apart.
constexpr int kTitlePadding = 2;
// A step below the windows' 9 points: at 9 points the main window's four titles take 323 (IPA
// P Gothic) or 338 (Noto Sans CJK JP) of its 331 pixels before any padding.
constexpr double kCompactTitlePoints = 8.25;

// Fusion pads a menu bar title by about eight pixels each side and spaces titles six apart;
// this keeps kTitlePadding each side and no extra space between them. The titles stay as tall
// as the larger font made them (extraHeight), so that the bar, and the window, keep their height.
class CompactMenuBarStyle final : public QProxyStyle {
public:
    explicit CompactMenuBarStyle(int extraHeight) : extraHeight_(extraHeight) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem) {
            result.setWidth(size.width() + 2 * kTitlePadding);
            result.setHeight(result.height() + extraHeight_);
        }
        return result;
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_MenuBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int extraHeight_;
};

// Whether a font of that family is installed, by any of its names: a Japanese font has its
// Japanese name besides its English one, and Qt finds it by either.
bool IsInstalledFamily(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool installed = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}

}  // namespace

QFont MakeScreenFont(const QString& family, double pointSize, FontStyle style) {
    QFont font = MakeFont(family, pointSize, style);
    const QStringList candidates = QStringList{family} + QFont::substitutes(family);
    const auto first = std::find_if(candidates.begin(), candidates.end(), IsInstalledFamily);
    if (first != candidates.begin() && first != candidates.end()) {
        font.setFamilies(QStringList(first, candidates.end()));
    }
    return font;
}

void MakeMenuBarCompact(QWidget* menuBar) {
    // The titles only: the menus that drop down are windows of their own and keep their font.
    QFont font = menuBar->font();
    font.setPointSizeF(kCompactTitlePoints);
    auto* style = new CompactMenuBarStyle(QFontMetrics(menuBar->font()).height() -
                                          QFontMetrics(font).height());
    style->setParent(menuBar);
    menuBar->setStyle(style);
    menuBar->setFont(font);
}

QColor ColorFromBgr(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFFu), static_cast<int>((bbggrr >> 8) & 0xFFu),
                  static_cast<int>((bbggrr >> 16) & 0xFFu));
}

}  // namespace kirobu
