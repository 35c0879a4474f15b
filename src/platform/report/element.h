#pragma once

#include "fragment.h"

#include <QRectF>

namespace report {

struct RenderContext;

// Something printed in a band, placed in units relative to the band's top-left corner. A hidden
// element prints nothing and takes no room of its own.
class Element {
public:
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const QRectF& geometry() const { return geometry_; }
    void setGeometry(const QRectF& geometry) { geometry_ = geometry; }
    void moveBy(qreal dx, qreal dy) { geometry_.translate(dx, dy); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // An element whose height follows its content pushes down what lies below it in its band.
    virtual bool hasVariableHeight() const { return false; }

    // What the element prints for the current row, relative to its own top-left corner.
    virtual Fragment render(RenderContext& context) = 0;

protected:
    explicit Element(const QRectF& geometry) : geometry_(geometry) {}

private:
    QRectF geometry_;
    bool visible_ = true;
};

}  // namespace report
