#pragma once

#include <QTableView>

namespace ui {

class GridDelegate;
class QueryModel;

// The table of a DbGrid. Its current row and the query's current row follow each other: moving
// in the grid moves the query (which posts a changed row as usual; when that is refused, the grid
// stays on the query's row), and moving the query moves the grid. A value typed in a cell editor
// reaches the field whenever the query asks before a post (and the editor closes: the value is in
// the field); an editor left open when the query cancels is dropped.
class GridView : public QTableView {
    Q_OBJECT

public:
    GridView(QueryModel* model, QWidget* parent = nullptr);

    GridDelegate* gridDelegate() const { return delegate_; }
    // Puts the grid's current cell on the query's current row.
    void showQueryRow();
    // The width a cell's content takes, with its margins and the grid line.
    int cellWidthHint(const QModelIndex& index) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void writeOpenEditor();
    void dropEditorUnlessEditing();
    void keepQueryRowSelected();
    int firstVisibleColumn() const;

    QueryModel* model_;
    GridDelegate* delegate_;
    bool showing_ = false;
    bool refused_ = false;  // the last move to another row was refused
};

}  // namespace ui
