/*
 * Draws a strip of summaries lined up with the columns of a table. The texts come from the model,
 * while positions and widths are read from the table's header at each paint; neither is stored
 * here, so a change of either needs only a repaint, which the constructor's connections ask for.
 */
#include "grid_footer.h"

#include "query_model.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace ui {

namespace {

constexpr int kMargin = 3;  // between a summary and its cell's sides

}  // namespace

GridFooter::GridFooter(QTableView* view, QueryModel* model, QWidget* parent)
    : QWidget(parent), view_(view), model_(model)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto repaint = [this] { update(); };
    QHeaderView* header = view_->horizontalHeader();
    connect(model_, &QueryModel::footersChanged, this, repaint);
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QSize GridFooter::sizeHint() const { return {0, fontMetrics().height() + 8}; }

int GridFooter::widthHint(int column) const
{
    const QString text = model_->footerText(column);
    // No text asks for no room; a text 30 pixels wide asks for 30 + 6 + 1 = 37.
    return text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 2 * kMargin + 1;
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    const QWidget* viewport = view_->viewport();
    // The viewport's left edge in the footer's own coordinates: 120 on screen against the footer's
    // 100 gives 20. The clip below keeps a column scrolled partly out from being drawn beyond the
    // viewport.
    const int left = viewport->mapToGlobal(QPoint()).x() - mapToGlobal(QPoint()).x();
    painter.setClipRect(left, 0, viewport->width(), height());
    const QHeaderView* header = view_->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QRect cell(left + header->sectionViewportPosition(column), 1, header->sectionSize(column), height() - 2);
        painter.setPen(palette().mid().color());
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        const QString text = model_->footerText(column);
        if (text.isEmpty())
            continue;
        Qt::Alignment alignment = model_->column(column).alignment & Qt::AlignHorizontal_Mask;
        painter.setPen(palette().buttonText().color());
        // A column with no horizontal alignment of its own gets its summary at the right.
        painter.drawText(cell.adjusted(kMargin, 0, -kMargin, 0), static_cast<int>((alignment ? alignment : Qt::AlignRight) | Qt::AlignVCenter),
                         text);
    }
}

}  // namespace ui
