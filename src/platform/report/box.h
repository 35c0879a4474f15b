#pragma once

#include "element.h"

namespace report {

// The outline of a rectangle (the boxes a supplier fills in, a frame around a block).
class Box : public Element {
public:
    explicit Box(const QRectF& geometry) : Element(geometry) {}

    qreal width() const { return width_; }
    void setWidth(qreal units) { width_ = units; }

    Fragment render(RenderContext& context) override;

private:
    qreal width_ = 1;
};

}  // namespace report
