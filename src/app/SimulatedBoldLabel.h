// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QPaintEvent;

namespace kirobu {

// A label in a bold font that stays bold when the font found for it has no bold face of its own
// (the substitute Mincho fonts have none). Qt's synthetic bold does not engage in every set-up,
// so the label emboldens the text itself: the regular face drawn over itself, shifted right and
// down by about a twenty-fourth of the em, the strength font renderers give a face that lacks
// bold.
class SimulatedBoldLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// True when the font's family has a face of its own at a bold weight.
bool HasBoldFace(const QFont& font);

}  // namespace kirobu
