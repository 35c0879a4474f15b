#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Tells when each top-level window of the program is on the screen for the first time: after its
// show handling has ended (a form's show handler runs before its window is exposed) and once the
// events pending then have run.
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
