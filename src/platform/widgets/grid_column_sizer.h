#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace ui {

class GridFooter;
class GridView;
class QueryModel;

// The widths of a grid's columns. Each column starts at the width it was given and grows,
// never cutting what it must show whole: its caption, its footer and every number, date, button
// or kept-whole text of the rows in sight (rows are measured as they come into sight, so a big
// query costs what a screenful does). Fitting to the width (the map's grids), the shown columns
// share the grid's width in proportion to the widths given, none narrower than its content and
// buttons at the width given; when even that does not fit, the grid scrolls sideways.
class GridColumnSizer : public QObject {
    Q_OBJECT

public:
    GridColumnSizer(GridView* view, QueryModel* model, GridFooter* footer);

    void setFitToWidth(bool fit);
    // The narrowest the column may be.
    int neededWidth(int column) const;
    // The narrowest the grid may be with every shown column whole (frame and vertical scroll
    // bar included).
    int neededWidth() const;
    // Measures the rows in sight, the captions and the footers again and lays the widths out.
    void measure();
    // Lays the widths out again (a column was shown or hidden).
    void layOut();

signals:
    void neededWidthChanged(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keepsWhole(int column) const;
    int captionWidth(int column) const;
    // Widens what the rows from first to last that are in sight ask of their columns; whether a
    // column needs more than before.
    bool measureRows(int first, int last);
    // The same for the rows that came into sight (the grid was resized or scrolled): the rows
    // measured since the rows last changed as a whole are counted already.
    bool measureRowsInSight();
    // The rows in sight, first to last (none when last is before first).
    std::pair<int, int> rowsInSight() const;
    bool measureCells(int first, int last);
    // The rows changed as a whole (opened again, a row inserted or removed, a column added).
    void forgetSeenRows();
    void measureCaptions();
    void measureCaptions(int first, int last);
    void measureFooters();
    // Measures again once the work under way is done (the handlers that run after a query opens
    // set its display formats; a row being changed changes the footers at every step).
    void measureLater();
    void fitToWidth();

    GridView* view_;
    QueryModel* model_;
    GridFooter* footer_;
    // Per column, the widest seen: cell that must show whole, caption, footer.
    std::vector<int> cells_;
    std::vector<int> captions_;
    std::vector<int> footers_;
    // The width of each caption (and sort icon) measured, until the font or the style changes.
    mutable std::map<std::pair<QString, qint64>, int> captionWidths_;
    bool fit_ = false;
    bool layingOut_ = false;
    bool measurePosted_ = false;
    bool fresh_ = false;  // the query was opened again: what was seen before counts no more
    // The rows measured, first to last, since the rows last changed as a whole (none when last
    // is before first).
    int seenFirst_ = 0;
    int seenLast_ = -1;
    int neededWidth_ = 0;
};

}  // namespace ui
