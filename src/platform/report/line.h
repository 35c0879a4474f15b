#pragma once

#include "element.h"

#include <QLineF>

namespace report {

// A straight line between two points of the band; moving the element moves the line.
class Line : public Element {
public:
    explicit Line(const QLineF& line)
        : Element(QRectF(line.p1(), line.p2()).normalized()), line_(line.translated(-geometry().topLeft())) {}

    qreal width() const { return width_; }
    void setWidth(qreal units) { width_ = units; }

    Fragment render(RenderContext& context) override;

private:
    QLineF line_;  // relative to the element's top-left corner
    qreal width_ = 1;
};

}  // namespace report
