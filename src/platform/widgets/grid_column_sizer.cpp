#include "grid_column_sizer.h"

#include "grid_footer.h"
#include "grid_view.h"
#include "query_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <algorithm>

namespace ui {

GridColumnSizer::GridColumnSizer(GridView* view, QueryModel* model, GridFooter* footer)
    : QObject(view), view_(view), model_(model), footer_(footer)
{
    connect(model_, &QueryModel::modelReset, this, [this] { measure(); });
    connect(model_, &QueryModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        measureRows(first, last);
        layOut();
    });
    connect(model_, &QueryModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        measureRows(from.row(), to.row());
        layOut();
    });
    // A new column starts at the width it was given, or wider when its content asks for it.
    connect(model_, &QueryModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        cells_.insert(cells_.begin() + first, last - first + 1, 0);
        measureRows(0, model_->rowCount() - 1);
        measureTitles();
        for (int column = first; column <= last; ++column)
            view_->setColumnWidth(column, std::max(model_->column(column).width, neededWidth(column)));
        layOut();
    });
    connect(model_, &QueryModel::headerDataChanged, this, [this] {
        measureTitles();
        layOut();
    });
    connect(model_, &QueryModel::footersChanged, this, [this] {
        measureTitles();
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
    return std::max(at(cells_), at(titles_));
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

// What the title needs, as the header measures a section: margins, sort icon and caption.
int GridColumnSizer::captionWidth(int column) const
{
    const QHeaderView* header = view_->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = model_->headerData(column, Qt::Horizontal).toString();
    option.icon = qvariant_cast<QIcon>(model_->headerData(column, Qt::Horizontal, Qt::DecorationRole));
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

void GridColumnSizer::measure()
{
    cells_.assign(model_->columnCount(), 0);
    measureRows(0, model_->rowCount() - 1);
    measureTitles();
    layOut();
}

void GridColumnSizer::measureRows(int first, int last)
{
    cells_.resize(model_->columnCount(), 0);
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (!keepsWhole(column))
            continue;
        for (int row = std::max(first, 0); row <= last && row < model_->rowCount(); ++row)
            cells_[column] = std::max(cells_[column], view_->cellWidthHint(model_->index(row, column)));
    }
}

void GridColumnSizer::measureTitles()
{
    titles_.assign(model_->columnCount(), 0);
    const bool footer = !footer_->isHidden();
    for (int column = 0; column < model_->columnCount(); ++column)
        titles_[column] = std::max(captionWidth(column), footer ? footer_->widthHint(column) : 0);
}

void GridColumnSizer::layOut()
{
    if (layingOut_)
        return;
    const QScopedValueRollback<bool> layingOut(layingOut_, true);
    if (fit_) {
        fitToWidth();
        return;
    }
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!view_->isColumnHidden(column) && view_->columnWidth(column) < neededWidth(column))
            view_->setColumnWidth(column, neededWidth(column));
}

// Columns whose share would be narrower than their content take their content's width; the
// others share the room left in proportion to the widths given, the last one taking what the
// rounding leaves.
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
    for (int column : shown)
        given += std::max(1, model_->column(column).width);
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
    if (last >= 0)
        widths[last] += static_cast<int>(room - shared);
    for (int column : shown)
        if (view_->columnWidth(column) != widths[column])
            view_->setColumnWidth(column, widths[column]);
}

bool GridColumnSizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        measure();
    else if (watched == view_->viewport() && event->type() == QEvent::Resize && fit_)
        layOut();
    return false;
}

}  // namespace ui
