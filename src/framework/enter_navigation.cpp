/*
 * Makes Enter walk through the fields of one form. The filter sits on the application, so
 * eventFilter first narrows what it sees to Return or Enter on that form's focused widget. It then
 * lets a memo keep the key, moves the grid's current cell, or passes focus along the tab chain.
 */
#include "enter_navigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace {

template <class T>
T* enclosing(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

void moveToNextColumn(QAbstractItemView& view)
{
    const QModelIndex current = view.currentIndex();
    const int columns = view.model() ? view.model()->columnCount() : 0;
    if (!current.isValid() || columns == 0)
        return;
    auto* table = qobject_cast<QTableView*>(&view);
    int column = current.column();
    for (int step = 0; step < columns; ++step) {
        // Wraps within the row and skips hidden columns: with 4 columns and column 3 current, (3 +
        // 1) % 4 gives 0.
        column = (column + 1) % columns;
        if (!table || !table->isColumnHidden(column))
            break;
    }
    view.setCurrentIndex(current.sibling(current.row(), column));
}

// The next control that takes focus with Tab, in the form's tab order.
void focusNextControl(QWidget* from, QWidget* form)
{
    // One lap of the chain at most: if no control qualifies, focus stays where it was.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == form && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

EnterNavigation::EnterNavigation(QWidget* form, int options) : QObject(form), form_(form), options_(options)
{
    qApp->installEventFilter(this);
}

bool EnterNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A key press left unhandled climbs to the parent widgets and comes through here again;
    // accepting only the focused widget keeps it from being acted on there.
    if (!widget || widget != QApplication::focusWidget() || widget->window() != form_)
        return false;
    if ((options_ & MemoKeepsEnter) && (enclosing<QPlainTextEdit>(widget) || enclosing<QTextEdit>(widget)))
        return false;
    if (options_ & GridMovesColumn) {
        if (auto* view = enclosing<QAbstractItemView>(widget)) {
            moveToNextColumn(*view);
            return true;
        }
    }
    focusNextControl(widget, form_);
    return true;
}
