/*
 * Filters the application's events for a window's first exposure, finds the form it belongs to and
 * announces it from the event loop.
 */
#include "window_watcher.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WindowWatcher::WindowWatcher(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool WindowWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const auto* window = qobject_cast<QWindow*>(watched);
    // An expose event also comes when a window is hidden, hence the isExposed test.
    if (event->type() != QEvent::Expose || !window || !window->isExposed() || seen_.contains(watched))
        return false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const bool form = widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog;
        if (widget->windowHandle() != window || !form)
            continue;
        seen_.insert(watched);
        // A later window may get the same address and must count as new.
        connect(window, &QObject::destroyed, this, [this, watched] { seen_.remove(watched); });
        QTimer::singleShot(0, this, [this, shownWidget = QPointer<QWidget>(widget)] {
            // The form may have been closed or deleted before the timer fires.
            if (shownWidget && shownWidget->isVisible())
                emit shown(shownWidget);
        });
    }
    return false;
}
