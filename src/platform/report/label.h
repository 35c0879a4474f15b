#pragma once

#include "text_element.h"

namespace report {

// Static text; a before-print hook may change it for each row.
class Label : public TextElement {
public:
    Label(const QString& text, const QRectF& geometry, const QFont& font) : TextElement(geometry, font), text_(text) {}

    const QString& caption() const { return text_; }
    void setText(const QString& text) { text_ = text; }

    QString text(const RenderContext&) const override { return text_; }

private:
    QString text_;
};

}  // namespace report
