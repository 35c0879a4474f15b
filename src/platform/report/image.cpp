/*
 * Fits the picture into the element's rectangle; a null image prints nothing but still takes the
 * design height.
 */
#include "image.h"

namespace report {

Fragment Image::render(RenderContext&)
{
    Fragment out;
    out.height = geometry().height();
    if (image_.isNull())
        return out;
    QRectF target(QPointF(0, 0), geometry().size());
    if (fit_ == Fit::KeepAspectRatio) {
        // A 200 by 100 picture in a 100 by 100 rectangle becomes 100 by 50, placed 25 down.
        const QSizeF size = QSizeF(image_.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF((target.width() - size.width()) / 2, (target.height() - size.height()) / 2), size);
    }
    out.items.push_back(ImageItem{target, image_});
    return out;
}

}  // namespace report
