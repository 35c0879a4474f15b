#pragma once

#include "element.h"

#include <QFont>

namespace report {

// An element that prints text: on one line, clipped to its width, or word-wrapped. A wrapped
// text shows the lines that fit its height, or, when it stretches, grows to show them all.
class TextElement : public Element {
public:
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    void setBold(bool bold) { font_.setBold(bold); }
    void setFontSize(qreal points) { font_.setPointSizeF(points); }

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    bool stretches() const { return stretch_; }
    void setStretch(bool on) { stretch_ = on; }

    bool hasVariableHeight() const override { return wordWrap_ && stretch_; }
    Fragment render(RenderContext& context) override;

    // The text for the current row.
    virtual QString text(const RenderContext& context) const = 0;

protected:
    TextElement(const QRectF& geometry, const QFont& font) : Element(geometry), font_(font) {}

    Fragment layoutText(const QString& text) const;

private:
    QFont font_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap_ = false;
    bool stretch_ = false;
};

}  // namespace report
