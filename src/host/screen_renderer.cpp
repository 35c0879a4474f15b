/*
 * Takes the first window that qualifies, saves a picture of it to the file and closes it; later
 * windows are ignored.
 */
#include "screen_renderer.h"

#include "window_watcher.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>

namespace {

const char* const kList = "F_CotacaoCompra";  // the module's process list

}  // namespace

ScreenRenderer::ScreenRenderer(WindowWatcher& watcher, QString file, bool pastTheList)
    : QObject(&watcher), file_(std::move(file))
{
    connect(&watcher, &WindowWatcher::shown, this, [this, pastTheList](QWidget* window) {
        if (!done_ && !(pastTheList && window->objectName() == QLatin1String(kList)))
            render(*window);
    });
}

void ScreenRenderer::render(QWidget& window)
{
    // Set before the posted events run, since these could show another window and start a second
    // render.
    done_ = true;
    QCoreApplication::sendPostedEvents();  // layouts still pending
    succeeded_ = window.grab().save(file_);
    if (!succeeded_)
        std::fprintf(stderr, "could not write %s\n", qPrintable(file_));
    // The window is closed even when saving failed, so the host does not wait on it.
    window.close();
}
