/*
 * Lays a grid out as a printed listing by walking its columns from left to right and giving each a
 * slot as wide as on screen. The slot receives a caption in the column header and, when the column
 * has a query field, a data text in the detail band. The helpers above the main function settle
 * width and alignment, either from what the grid's model reports or from the field's data type.
 * The running left edge decides when the page turns and which columns are dropped.
 */
#include "grid_listing.h"

#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"
#include "relatorio_default.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr qreal kAlturaTitulos = 18;
constexpr qreal kAlturaLinha = 16;
// Room between a column's edges and its text, as the grid leaves it.
constexpr qreal kFolga = 2;

bool isNumber(db::DataType type) { return type == db::DataType::Float || type == db::DataType::Integer; }

Qt::Alignment alignmentByType(GridListingRules::Alignment rule, const db::Field* field)
{
    // A column without a field counts as Unknown, which falls to the left under both type rules.
    const db::DataType type = field ? field->dataType() : db::DataType::Unknown;
    const bool right = rule == GridListingRules::Alignment::NumbersRight
                           ? isNumber(type)
                           : isNumber(type) || type == db::DataType::String || type == db::DataType::Date
                                 || type == db::DataType::DateTime;
    return right ? Qt::AlignRight : Qt::AlignLeft;
}

Qt::Alignment horizontal(const QVariant& alignment)
{
    // Drops the vertical bits, so the AlignVCenter added by the caller is the only vertical flag.
    return alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
}

// As the grid draws the column's title.
Qt::Alignment titleAlignment(const ui::DbGrid& grid, int column)
{
    // A title without an alignment of its own takes the header view's default.
    const QVariant own = grid.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    return own.isValid() ? horizontal(own) : grid.view()->horizontalHeader()->defaultAlignment() & Qt::AlignHorizontal_Mask;
}

// As the grid draws the column's cells (only rows are drawn, so an empty grid has no say).
Qt::Alignment cellAlignment(const ui::DbGrid& grid, int column)
{
    const QVariant drawn = grid.model()->data(grid.model()->index(0, column), Qt::TextAlignmentRole);
    return drawn.isValid() ? horizontal(drawn) : Qt::AlignLeft;
}

// A hidden column keeps the width it is shown with.
qreal widthOf(const ui::DbGrid& grid, int column)
{
    return grid.view()->isColumnHidden(column) ? grid.column(column).width : grid.view()->columnWidth(column);
}

}  // namespace

void copiaGradeParaListagem(TF_Relatorio_Default& listagem, const ui::DbGrid& grid, GridListingRules rules)
{
    // Set before the check, so a null query is handed to the listing as well.
    listagem.setDataSource(grid.query());
    if (!grid.query())
        return;
    report::Band& titulos = listagem.columnHeader();
    report::Band& detalhe = listagem.detail();
    titulos.setHeight(kAlturaTitulos);
    detalhe.setHeight(kAlturaLinha);
    qreal left = 0;
    for (int i = 0; i < grid.columnCount(); ++i) {
        const ui::GridColumn& column = grid.column(i);
        if (rules.columns == GridListingRules::Columns::Visible && !column.visible)
            continue;
        // Slots touch: widths 100 and 60 give 0 to 100 and 100 to 160, and with the 2-unit margin
        // the texts occupy 2 to 98 and 102 to 158.
        const QRectF slot(left, 0, widthOf(grid, i), kAlturaLinha);
        // Advanced before the fit tests, so a column that is left out still uses up its width;
        // every later slot then starts beyond the page edge and is left out too.
        left = slot.right();
        if (listagem.pageWidth() < slot.right())
            listagem.viraPaisagem();
        // Measured again because viraPaisagem may have changed the page width.
        if (listagem.pageWidth() < slot.right())
            continue;

        const db::Field* field = grid.model()->columnField(i);
        const bool asGrid = rules.alignment == GridListingRules::Alignment::AsGrid;
        const QRectF area = slot.adjusted(kFolga, 0, -kFolga, 0);
        report::Label& caption = titulos.addLabel(column.caption, area);
        caption.setBold(true);
        caption.setAlignment((asGrid ? titleAlignment(grid, i) : alignmentByType(rules.alignment, field)) | Qt::AlignVCenter);
        // A column without a field of the query (a button column, say) prints its caption only.
        if (!field)
            continue;
        // Uses the same area as the caption, which keeps values directly under their title.
        report::DataText& value = detalhe.addDataText(column.fieldName, area);
        value.setAlignment((asGrid ? cellAlignment(grid, i) : alignmentByType(rules.alignment, field)) | Qt::AlignVCenter);
        value.setDisplayFormat(column.displayFormat);
    }
}
