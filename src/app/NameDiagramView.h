// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "report/NameDiagram.h"

namespace kirobu {

// The name diagram on a white ground, drawn anew at whatever size the view has, never below a
// size at which its smallest texts stay legible (the report window scrolls it then).
class NameDiagramView : public QWidget {
    Q_OBJECT
public:
    NameDiagramView(NameDiagram diagram, QWidget* parent);

    const NameDiagram& Diagram() const { return diagram_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NameDiagram diagram_;
    QSize minimum_;
};

}  // namespace kirobu
