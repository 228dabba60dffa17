// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Fonts.h"

#include <QStringList>

namespace kirobu {

// Qt tries substitutes in list order, so the IPA fonts come before the Noto ones. PixelFont also
// searches these lists for a bold face.
void InstallFontSubstitutions() {
    QFont::insertSubstitutions(kPMinchoFamily, {"IPAPMincho", "Noto Serif CJK JP"});
    QFont::insertSubstitutions(kPGothicFamily, {"IPAPGothic", "Noto Sans CJK JP"});
    QFont::insertSubstitutions(kMinchoFamily, {"IPAMincho", "Noto Serif CJK JP"});
    QFont::insertSubstitutions(kGothicFamily, {"IPAGothic", "Noto Sans Mono CJK JP"});
}

QFont MakeFont(const QString& family, double pointSize, FontStyle style) {
    QFont font(family);
    // The floating-point setter keeps fractional sizes such as the report's 10.5.
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

}  // namespace kirobu
