/*
 * Watches the focus events of a control and its registered children and calls back when the focus
 * goes outside that control. The filter returns false throughout, so the widgets still handle
 * their events.
 */
#include "focus_exit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace ui {

FocusExit::FocusExit(QWidget* control, std::function<void()> onExit)
    : control_(control), onExit_(std::move(onExit))
{
    control->installEventFilter(this);
}

void FocusExit::watch(QWidget* child) { child->installEventFilter(this); }

bool FocusExit::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    // The application's focus widget is already the one that takes the focus.
    const QWidget* next = QApplication::focusWidget();
    // Moving between two radio buttons of one group stays inside; no next widget counts as
    // leaving.
    if (next && (next == control_ || control_->isAncestorOf(next)))
        return false;
    onExit_();
    return false;
}

}  // namespace ui
