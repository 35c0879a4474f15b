/*
 * A masked line editor for dates with a pop-up calendar. Typing and picking both end in
 * dateEdited, while a text set by code raises only onChange. When the focus goes, leave parses the
 * text and calls onExit only if that succeeds.
 */
#include "date_edit.h"

#include "field_text.h"
#include "platform/gui/standard_icon.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

namespace ui {

// leave is virtual and is called later through the lambda, so a derived class's override is the
// one that runs.
DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), exit_(this, [this] { leave(); })
{
    setInputMask(QStringLiteral("00/00/0000;_"));
    QAction* calendar = addAction(platform::standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(calendar, &QAction::triggered, this, &DateEdit::showCalendar);
    // Room for the whole date and the calendar button.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 36);
    connect(this, &QLineEdit::textEdited, this, &DateEdit::dateEdited);
    connect(this, &QLineEdit::textChanged, this, [this] { notify(onChange, this); });
}

QDate DateEdit::date() const { return parseText(db::DataType::Date, text()).toDate(); }

void DateEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

bool DateEdit::isEmpty() const
{
    // The mask keeps its slashes in the text even when nothing is typed, so the test is for
    // digits, not for an empty string.
    const QString typed = text();
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

void DateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    QDate shown;
    try {
        shown = date();
    } catch (const std::exception&) {
        // a half-typed date opens the calendar on today
    }
    calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    const auto pick = [this, calendar](QDate picked) {
        calendar->close();
        setDate(picked);
        // QLineEdit does not report a text set by code as textEdited, so a pick must emit the
        // signal itself.
        emit dateEdited();
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
}

void DateEdit::leave()
{
    platform::guard([this] {
        // Called only for its exception, which skips onExit when the text is not a date.
        date();
        notify(onExit, this);
    });
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier) || event->key() == Qt::Key_F4) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace ui
