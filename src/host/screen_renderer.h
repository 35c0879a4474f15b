#pragma once

#include <QObject>
#include <QString>

class QWidget;
class WindowWatcher;

// Renders the module's screen into a PNG file and closes it, for machines without a display:
// the first window that appears, or, when the list only leads to another screen (a process to
// open), the first window after the list. The module then returns to the host.
class ScreenRenderer : public QObject {
public:
    ScreenRenderer(WindowWatcher& watcher, QString file, bool pastTheList);

    // False until a window was rendered and written.
    bool succeeded() const { return succeeded_; }

private:
    void render(QWidget& window);

    QString file_;
    bool succeeded_ = false;
    bool done_ = false;
};
