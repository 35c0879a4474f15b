#pragma once

#include "element.h"

#include <QImage>

namespace report {

// A picture (a company logo, say), scaled into the element's rectangle.
class Image : public Element {
public:
    enum class Fit { KeepAspectRatio, Stretch };

    Image(const QImage& image, const QRectF& geometry) : Element(geometry), image_(image) {}

    const QImage& image() const { return image_; }
    void setImage(const QImage& image) { image_ = image; }
    // Keeping the aspect ratio centres the picture in the rectangle.
    void setFit(Fit fit) { fit_ = fit; }

    Fragment render(RenderContext& context) override;

private:
    QImage image_;
    Fit fit_ = Fit::KeepAspectRatio;
};

}  // namespace report
