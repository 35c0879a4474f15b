#pragma once

#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <vector>

namespace ui {

class QueryModel;

// Draws and edits the cells of a grid: opening an editor puts the query in edit, numbers and
// dates take only digits and separators, a pick list edits with a drop-down, a check-box column
// shows a centred tick box that a click anywhere in the cell (or space) toggles, and a button
// column a push button that a click (or space) on the current row reports. A text cut short
// shows whole in its hint.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    GridDelegate(QueryModel* model, QObject* parent);

    // The editor open on a cell, if any, its cell and its text.
    QWidget* openEditor() const { return editor_; }
    QModelIndex openEditorIndex() const { return editorIndex_; }
    static QString editorText(const QWidget* editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void buttonClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    bool isCheckBox(const QModelIndex& index) const;
    bool isButton(const QModelIndex& index) const;
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool buttonEvent(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index);

    // What a plain cell (one line of text, no icon, no tick box) needs, remembered per font and
    // text until the style changes: a grid measures the same numbers at every opening.
    QSize plainSize(const QStyleOptionViewItem& cell, const QStyle* style) const;

    struct MeasuredTexts {
        QFont font;
        QHash<QString, QSize> sizes;
    };
    mutable std::vector<MeasuredTexts> measured_;
    mutable const QStyle* measuredStyle_ = nullptr;

    QueryModel* model_;
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex editorIndex_;
    QPersistentModelIndex pressed_;  // the button cell the mouse went down on
};

}  // namespace ui
