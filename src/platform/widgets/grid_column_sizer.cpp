/*
 * Keeps the columns of a grid wide enough for what they must show whole. Three lists hold, per
 * column, the widest cell, the caption and the footer; signals of the model, scrolling and
 * resizing refresh them, and neededWidth takes the largest of the three. Measuring comes first and
 * layOut second, which reports a changed total and then either widens narrow columns or shares the
 * viewport out in fitToWidth. Rows are measured only in sight, and seenFirst_ to seenLast_ records
 * which were counted, so a change that shifts row numbers has to call forgetSeenRows.
 */
#include "grid_column_sizer.h"

#include "grid_footer.h"
#include "grid_view.h"
#include "query_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <algorithm>
#include <utility>

namespace ui {

GridColumnSizer::GridColumnSizer(GridView* view, QueryModel* model, GridFooter* footer)
    : QObject(view), view_(view), model_(model), footer_(footer)
{
    // The rows of a query opened again are measured once the handlers that run after the opening
    // have set their display formats; what shows before that is sized by captions and footers.
    connect(model_, &QueryModel::modelReset, this, [this] {
        forgetSeenRows();
        cells_.assign(model_->columnCount(), 0);
        measureCaptions();
        measureFooters();
        layOut();
        // Until the posted measure runs, this flag makes measureRowsInSight do nothing, so a
        // scroll or resize in between does not measure rows whose formats may still change.
        fresh_ = true;
        measureLater();
    });
    connect(model_, &QueryModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        forgetSeenRows();
        if (measureRows(first, last))
            layOut();
    });
    // Only the run of rows seen is dropped, because its row numbers now name other rows. The
    // widths in cells_ stay, so a removal or a new order does not shrink a column.
    connect(model_, &QueryModel::rowsRemoved, this, &GridColumnSizer::forgetSeenRows);
    connect(model_, &QueryModel::layoutChanged, this, &GridColumnSizer::forgetSeenRows);
    connect(model_, &QueryModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (measureRows(from.row(), to.row()))
            layOut();
    });
    // A new column starts at the width it was given, or wider when its content asks for it.
    connect(model_, &QueryModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        cells_.insert(cells_.begin() + first, last - first + 1, 0);
        footers_.insert(footers_.begin() + std::min<int>(first, static_cast<int>(footers_.size())), last - first + 1, 0);
        captions_.insert(captions_.begin() + std::min<int>(first, static_cast<int>(captions_.size())), last - first + 1, 0);
        forgetSeenRows();
        measureRows(0, model_->rowCount() - 1);
        // Only the new captions: a grid built column by column measures each caption once.
        measureCaptions(first, last);
        for (int column = first; column <= last; ++column)
            view_->setColumnWidth(column, std::max(model_->column(column).width, neededWidth(column)));
        layOut();
    });
    connect(model_, &QueryModel::headerDataChanged, this, [this](Qt::Orientation orientation, int first, int last) {
        if (orientation != Qt::Horizontal)
            return;
        measureCaptions(first, last);
        layOut();
    });
    connect(model_, &QueryModel::footersChanged, this, &GridColumnSizer::measureLater);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (measureRowsInSight())
            layOut();
    });
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
}

void GridColumnSizer::setFitToWidth(bool fit)
{
    fit_ = fit;
    layOut();
}

int GridColumnSizer::neededWidth(int column) const
{
    const auto at = [column](const std::vector<int>& widths) { return column < static_cast<int>(widths.size()) ? widths[column] : 0; };
    return std::max({at(cells_), at(captions_), at(footers_)});
}

int GridColumnSizer::neededWidth() const
{
    int width = 2 * view_->frameWidth();
    // The bar's room counts whenever the policy allows one, shown or not, so the total does not
    // jump when the rows overflow. A frame of 1, a bar of 17 and needs of 50 and 80 give 2 + 17 +
    // 130 = 149.
    if (view_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_->verticalScrollBar());
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!view_->isColumnHidden(column))
            width += neededWidth(column);
    return width;
}

bool GridColumnSizer::keepsWhole(int column) const
{
    const GridColumn& c = model_->column(column);
    if (c.checkBox)
        return false;
    if (c.keepWhole || c.button)
        return true;
    const db::Field* field = model_->columnField(column);
    if (!field)
        return false;
    switch (field->dataType()) {
    case db::DataType::Integer:
    case db::DataType::Float:
    case db::DataType::Date:
    case db::DataType::DateTime:
        return true;
    default:
        return false;
    }
}

// What the title needs, as the header measures a section: margins, sort icon and caption. A
// caption measured before is not measured again (every opening of the query asks).
int GridColumnSizer::captionWidth(int column) const
{
    const QHeaderView* header = view_->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = model_->headerData(column, Qt::Horizontal).toString();
    option.icon = qvariant_cast<QIcon>(model_->headerData(column, Qt::Horizontal, Qt::DecorationRole));
    // Font and style are not part of the key, so eventFilter has to clear the map when either
    // changes.
    const auto key = std::make_pair(option.text, option.icon.cacheKey());
    if (const auto known = captionWidths_.find(key); known != captionWidths_.end())
        return known->second;
    const int width = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    captionWidths_.emplace(key, width);
    return width;
}

void GridColumnSizer::measure()
{
    forgetSeenRows();
    measureRows(0, model_->rowCount() - 1);
    measureCaptions();
    measureFooters();
    layOut();
}

void GridColumnSizer::measureLater()
{
    if (measurePosted_)
        return;
    measurePosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before measuring, so a request raised during the measure posts another one
            // instead of being lost.
            measurePosted_ = false;
            // Rows inserted or changed between the opening and now may have been measured with
            // formats since replaced, so those widths are thrown away.
            if (std::exchange(fresh_, false))
                cells_.assign(model_->columnCount(), 0);
            measure();
        },
        Qt::QueuedConnection);
}

bool GridColumnSizer::measureRows(int first, int last)
{
    cells_.resize(model_->columnCount(), 0);
    // Rows out of sight are cut off here, which lets callers pass the whole range of the model.
    // With no rows the range comes out empty and the result is false.
    const auto [firstInSight, lastInSight] = rowsInSight();
    first = std::max(first, firstInSight);
    last = std::min(last, lastInSight);
    if (first > last)
        return false;
    const bool grew = measureCells(first, last);
    // The rows measured stay one run: joined to the run seen when they touch it, else the longer
    // of the two is kept (the other is measured again when it comes back into sight).
    if (seenLast_ < seenFirst_ || (first <= seenLast_ + 1 && last >= seenFirst_ - 1)) {
        // The empty run, 0 to -1, must not enter the min: rows 5 to 24 would be stored as 0 to 24.
        // With 10 to 29 seen, measuring 30 to 34 touches the run and makes it 10 to 34; a jump to
        // rows 500 to 519 is then shorter than the run and is not remembered.
        seenFirst_ = seenLast_ < seenFirst_ ? first : std::min(first, seenFirst_);
        seenLast_ = std::max(last, seenLast_);
    } else if (last - first > seenLast_ - seenFirst_) {
        seenFirst_ = first;
        seenLast_ = last;
    }
    return grew;
}

bool GridColumnSizer::measureRowsInSight()
{
    // Opened again: the measure posted for after the opening takes the rows in sight then.
    if (fresh_)
        return false;
    const auto [first, last] = rowsInSight();
    if (first > last)
        return false;
    if (seenLast_ < seenFirst_ || last < seenFirst_ - 1 || first > seenLast_ + 1)
        return measureRows(first, last);
    // Before and after the run seen; measureRows joins each to it.
    const bool before = first < seenFirst_ && measureRows(first, seenFirst_ - 1);
    // Worked out apart from the || below: inside it, growth above the run would skip the rows
    // under it. With 10 to 29 seen and 5 to 34 in sight, rows 5 to 9 and then 30 to 34 are
    // measured.
    const bool after = last > seenLast_ && measureRows(seenLast_ + 1, last);
    return before || after;
}

std::pair<int, int> GridColumnSizer::rowsInSight() const
{
    const int height = view_->viewport()->height();
    if (model_->rowCount() == 0 || height <= 0)
        return {0, -1};
    // rowAt gives -1 below the last row, and the model's last row then ends the range: five rows
    // of 20 pixels in a viewport of 200 give 0 to 4.
    const int lastShown = view_->rowAt(height - 1);
    return {std::max(0, view_->rowAt(0)), lastShown < 0 ? model_->rowCount() - 1 : lastShown};
}

bool GridColumnSizer::measureCells(int first, int last)
{
    bool grew = false;
    for (int column = 0; column < model_->columnCount(); ++column) {
        // A text column that may be cut gets no width from its cells, so its caption and footer
        // alone set its need.
        if (!keepsWhole(column))
            continue;
        for (int row = first; row <= last; ++row) {
            const int width = view_->cellWidthHint(model_->index(row, column));
            if (width > cells_[column]) {
                cells_[column] = width;
                grew = true;
            }
        }
    }
    return grew;
}

void GridColumnSizer::forgetSeenRows()
{
    seenFirst_ = 0;
    seenLast_ = -1;
}

void GridColumnSizer::measureCaptions()
{
    captions_.assign(model_->columnCount(), 0);
    measureCaptions(0, model_->columnCount() - 1);
}

void GridColumnSizer::measureCaptions(int first, int last)
{
    captions_.resize(model_->columnCount(), 0);
    for (int column = first; column <= last; ++column)
        captions_[column] = captionWidth(column);
}

void GridColumnSizer::measureFooters()
{
    footers_.assign(model_->columnCount(), 0);
    if (footer_->isHidden())
        return;
    for (int column = 0; column < model_->columnCount(); ++column)
        footers_[column] = footer_->widthHint(column);
}

void GridColumnSizer::layOut()
{
    // Setting widths, or a slot of the signal below, can resize the viewport, whose event comes
    // back here through eventFilter; the nested call is dropped.
    if (layingOut_)
        return;
    const QScopedValueRollback<bool> layingOut(layingOut_, true);
    if (const int needed = neededWidth(); needed != neededWidth_)
        emit neededWidthChanged(neededWidth_ = needed);
    if (fit_) {
        fitToWidth();
        return;
    }
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!view_->isColumnHidden(column) && view_->columnWidth(column) < neededWidth(column))
            view_->setColumnWidth(column, neededWidth(column));
}

// Button columns keep the width given, and columns whose share would be narrower than their
// content take their content's width; the others share the room left in proportion to the widths
// given, the last one taking what the rounding leaves.
void GridColumnSizer::fitToWidth()
{
    std::vector<int> shown;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!view_->isColumnHidden(column))
            shown.push_back(column);
    std::vector<int> widths(model_->columnCount(), 0);
    std::vector<bool> fixed(model_->columnCount(), false);
    long long room = view_->viewport()->width();
    long long given = 0;
    for (int column : shown) {
        // A width of 0 or less counts as 1, so given stays above zero while a column is left to
        // share the room.
        given += std::max(1, model_->column(column).width);
        if (model_->column(column).button) {
            fixed[column] = true;
            widths[column] = std::max(model_->column(column).width, neededWidth(column));
            room -= widths[column];
            given -= std::max(1, model_->column(column).width);
        }
    }
    // A column fixed at its need takes more than its share, which lowers the shares of the others,
    // so the test repeats until a pass changes nothing. With 300 pixels, widths given of 100, 100
    // and 200 and needs of 50, 120 and 60, the second share is 75, below 120; it is fixed at 120
    // and the others share the remaining 180 as 60 and 120.
    for (bool changed = true; changed;) {
        changed = false;
        for (int column : shown) {
            const int preferred = std::max(1, model_->column(column).width);
            if (fixed[column] || preferred * room >= neededWidth(column) * given)
                continue;
            fixed[column] = true;
            widths[column] = neededWidth(column);
            room -= widths[column];
            given -= preferred;
            changed = true;
        }
    }
    int last = -1;
    long long shared = 0;
    for (int column : shown) {
        if (fixed[column])
            continue;
        widths[column] = static_cast<int>(std::max(1, model_->column(column).width) * room / given);
        shared += widths[column];
        last = column;
    }
    // Three equal columns in 100 pixels get 33 each, and the last takes the 1 left over. When all
    // are fixed last is still -1, and their sum may differ from the viewport's width.
    if (last >= 0)
        widths[last] += static_cast<int>(room - shared);
    for (int column : shown)
        if (view_->columnWidth(column) != widths[column])
            view_->setColumnWidth(column, widths[column]);
}

bool GridColumnSizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        // Widths measured with the former font or style count no more, and zeroing cells_ lets a
        // smaller font lower the needs.
        captionWidths_.clear();
        cells_.assign(model_->columnCount(), 0);
        measure();
    } else if (watched == view_->viewport() && event->type() == QEvent::Resize) {
        // Measuring stands first in the || so that it runs in fit mode too, where the layout
        // follows even when nothing grew, since the room itself changed.
        if (measureRowsInSight() || fit_)
            layOut();
    }
    return false;
}

}  // namespace ui
