/*
 * Scrolls over a child canvas that paints one report page at a time. A change of document, page,
 * zoom or viewport size ends in updateCanvas, which sizes the canvas to the scaled page plus its
 * margins and asks for a repaint; the paint calls scale() again, so size and drawing agree. page_
 * counts from 0, with -1 for no page, while the public page numbers count from 1.
 */
#include "page_viewer.h"

#include "platform/report/printing.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <algorithm>

namespace {

// Grey room around the page, in pixels.
constexpr int kMargem = 30;
constexpr int kPasso = 20;

}  // namespace

// The current page on white, at the viewer's scale, with the grey room around it.
class PageViewer::Canvas : public QWidget {
public:
    explicit Canvas(PageViewer* viewer) : QWidget(viewer), viewer_(viewer) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        // A paint can come before setDocument, and document() dereferences the optional without a
        // check.
        if (!viewer_->hasDocument())
            return;
        const qreal scale = viewer_->scale();
        painter.translate(kMargem, kMargem);
        painter.fillRect(QRectF(QPointF(), viewer_->document().pageSize() * scale), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        viewer_->document().paintPage(painter, viewer_->currentPage() - 1, scale);
    }

private:
    PageViewer* viewer_;
};

PageViewer::PageViewer(QWidget* parent) : QScrollArea(parent), canvas_(new Canvas(this))
{
    setWidget(canvas_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    verticalScrollBar()->setSingleStep(kPasso);
    horizontalScrollBar()->setSingleStep(kPasso);
}

void PageViewer::setDocument(report::Document document)
{
    document_.emplace(std::move(document));
    // With no pages, -1 makes currentPage() report 0.
    page_ = document_->pageCount() > 0 ? 0 : -1;
    updateCanvas();
    emit pageChanged(currentPage());
}

void PageViewer::setCurrentPage(int page)
{
    // Of 5 pages, a request for 9 gives index 4 and one for 0 gives index 0. The inner max keeps
    // the upper bound at 1 when there are no pages, since std::clamp needs low <= high.
    const int index = std::clamp(page, 1, std::max(1, pageCount())) - 1;
    if (!document_ || index == page_ || pageCount() == 0)
        return;
    page_ = index;
    updateCanvas();
    emit pageChanged(currentPage());
}

void PageViewer::setZoom(Zoom zoom, int percent)
{
    zoom_ = zoom;
    percent_ = percent;
    updateCanvas();
}

qreal PageViewer::scale() const
{
    if (!document_)
        return 1;
    const QSizeF page = document_->pageSize();
    const QSize room = viewport()->size() - QSize(2 * kMargem, 2 * kMargem);
    switch (zoom_) {
    case Zoom::PageWidth: {
        // Leaves room for the vertical scroll bar a tall page brings.
        const int bar = verticalScrollBar()->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // A visible bar is already outside the viewport, so only a hidden one is subtracted. The
        // floor of 0.05 keeps the scale positive when the window is narrower than the margins.
        return std::max<qreal>(0.05, (room.width() - bar) / page.width());
    }
    case Zoom::WholePage:
        return std::max<qreal>(0.05, std::min(room.width() / page.width(), room.height() / page.height()));
    case Zoom::Percentage:
        break;
    }
    return percent_ / 100.0;
}

void PageViewer::print(QPrinter& printer) const
{
    if (document_)
        report::print(*document_, printer);
}

void PageViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    updateCanvas();
}

void PageViewer::updateCanvas()
{
    const QSizeF page = document_ ? document_->pageSize() * scale() : QSizeF();
    // Rounded up so that a fractional edge is not cut: a width of 600.2 gives 601 + 60 = 661
    // pixels.
    canvas_->resize(qCeil(page.width()) + 2 * kMargem, qCeil(page.height()) + 2 * kMargem);
    canvas_->update();
}
