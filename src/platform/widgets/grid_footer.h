#pragma once

#include <QWidget>

class QTableView;

namespace ui {

class QueryModel;

// The footer row under a grid's columns: one cell per visible column, in step with the columns'
// widths, order and horizontal scrolling, showing each column's summary.
class GridFooter : public QWidget {
public:
    GridFooter(QTableView* view, QueryModel* model, QWidget* parent);

    QSize sizeHint() const override;
    // The width a column's summary takes, with its margins.
    int widthHint(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* view_;
    QueryModel* model_;
};

}  // namespace ui
