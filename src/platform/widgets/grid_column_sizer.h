#pragma once

#include <QObject>
#include <vector>

namespace ui {

class GridFooter;
class GridView;
class QueryModel;

// The widths of a grid's columns. Each column starts at the width it was given and grows,
// never cutting what it must show whole: its caption, its footer and every number, date, button
// or kept-whole text of its rows. Fitting to the width (the map's supplier grids), the visible
// columns share the grid's width in proportion to the widths given, none narrower than its
// content; when even that does not fit, the grid scrolls sideways.
class GridColumnSizer : public QObject {
public:
    GridColumnSizer(GridView* view, QueryModel* model, GridFooter* footer);

    void setFitToWidth(bool fit);
    bool fitsToWidth() const { return fit_; }
    // The narrowest the column may be.
    int neededWidth(int column) const;
    // Measures every row, caption and footer again and lays the widths out.
    void measure();
    // Lays the widths out again (a column was shown or hidden).
    void layOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keepsWhole(int column) const;
    int captionWidth(int column) const;
    // Widens what the rows from first to last ask of their columns.
    void measureRows(int first, int last);
    void measureTitles();
    void fitToWidth();

    GridView* view_;
    QueryModel* model_;
    GridFooter* footer_;
    std::vector<int> cells_;   // per column: the widest cell that must show whole
    std::vector<int> titles_;  // per column: caption and footer
    bool fit_ = false;
    bool layingOut_ = false;
};

}  // namespace ui
