#pragma once

#include "focus_exit.h"
#include "notify_event.h"

#include <QDate>
#include <QLineEdit>

namespace ui {

// A date typed as dd/mm/yyyy or picked from a calendar (the button, Alt+Down or F4); date only,
// and it may be left empty. Leaving it with a text that is not a date is an error.
class DateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown; null when empty. Throws platform::Error when the text is not a date.
    QDate date() const;
    // A null date empties the box.
    void setDate(const QDate& date);
    bool isEmpty() const;
    // Opens the calendar under the box.
    void showCalendar();

    NotifyEvent onChange;  // the text changed
    NotifyEvent onExit;    // the focus left with a valid date (or none)

signals:
    // The user typed or picked a date.
    void dateEdited();

protected:
    // The focus left: checks the text, then calls onExit.
    virtual void leave();
    void keyPressEvent(QKeyEvent* event) override;

private:
    FocusExit exit_;
};

}  // namespace ui
