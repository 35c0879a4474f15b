#pragma once

#include <QObject>

class QWidget;

// Enter as "next field" on a form, seen before the focused control sees the key. Options: a
// memo keeps its Enter (new line); in a grid Enter moves to the next column, wrapping.
class EnterNavigation : public QObject {
    Q_OBJECT

public:
    enum Option { MemoKeepsEnter = 1, GridMovesColumn = 2 };

    EnterNavigation(QWidget* form, int options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
    int options_;
};
