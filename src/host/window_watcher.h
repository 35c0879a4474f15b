#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Tells when each form or dialog of the program is on the screen for the first time: after its
// show handling has ended (a form's show handler runs before its window is exposed) and once the
// events pending then have run. Tool windows (the wait overlay), pop-ups and hints are left out.
class WindowWatcher : public QObject {
    Q_OBJECT

public:
    explicit WindowWatcher(QObject* parent = nullptr);

signals:
    void shown(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QObject*> seen_;
};
