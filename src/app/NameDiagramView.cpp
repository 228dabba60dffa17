// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NameDiagramView.h"

#include <QPainter>

#include "print/NameDiagramPainter.h"

namespace kirobu {

NameDiagramView::NameDiagramView(NameDiagram diagram, QWidget* parent)
    : QWidget(parent), diagram_(std::move(diagram)) {
    setObjectName("reportDiagram");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize NameDiagramView::sizeHint() const {
    return {560, 300};
}

QSize NameDiagramView::minimumSizeHint() const {
    return {120, 80};
}

void NameDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintNameDiagram(painter, QRectF(rect()).adjusted(8, 4, -8, -4), diagram_,
                     DiagramScale::Common);
}

}  // namespace kirobu
