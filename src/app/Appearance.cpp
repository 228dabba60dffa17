#include "app/Appearance.h"

#include <QStringList>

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

QColor ColorFromBgr(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFFu), static_cast<int>((bbggrr >> 8) & 0xFFu),
                  static_cast<int>((bbggrr >> 16) & 0xFFu));
}

}  // namespace kirobu
