#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

// Calls back when the keyboard focus leaves a control (and the children it watches) for another
// control of the application, or for none (a form clearing its focus). Opening a pop-up (a menu,
// a drop-down list) or switching to another window is not leaving. Meant to be a member of the
// control it watches.
class FocusExit : public QObject {
public:
    FocusExit(QWidget* control, std::function<void()> onExit);

    // A child that takes the focus itself, such as a radio button of a group.
    void watch(QWidget* child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    std::function<void()> onExit_;
};

}  // namespace ui
