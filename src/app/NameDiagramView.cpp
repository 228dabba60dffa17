// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NameDiagramView.h"

#include <QPainter>
#include <cmath>

#include "print/NameDiagramPainter.h"

namespace kirobu {
namespace {

// The white border around the drawing.
constexpr int kMarginX = 8;
constexpr int kMarginY = 4;
// At three quarters of its size the diagram's smallest texts (the 13-pixel 陰陽 marks) keep
// about ten pixels.
constexpr double kMinimumScale = 0.75;

}  // namespace

NameDiagramView::NameDiagramView(NameDiagram diagram, QWidget* parent)
    : QWidget(parent), diagram_(std::move(diagram)) {
    setObjectName("reportDiagram");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QSizeF smallest = NameDiagramArea(diagram_, DiagramScale::Common) * kMinimumScale;
    minimum_ = QSize(static_cast<int>(std::ceil(smallest.width())) + 2 * kMarginX,
                     static_cast<int>(std::ceil(smallest.height())) + 2 * kMarginY);
    setMinimumSize(minimum_);
}

QSize NameDiagramView::sizeHint() const {
    return QSize(560, 300).expandedTo(minimum_);
}

QSize NameDiagramView::minimumSizeHint() const {
    return minimum_;
}

void NameDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintNameDiagram(painter, QRectF(rect()).adjusted(kMarginX, kMarginY, -kMarginX, -kMarginY),
                     diagram_, DiagramScale::Common);
}

}  // namespace kirobu
