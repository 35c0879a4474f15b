/*
 * Ties the date editor to a field: an edit opens the change, and Enter or leaving the box commits
 * it.
 */
#include "db_date_edit.h"

#include "platform/db/query.h"

namespace ui {

DbDateEdit::DbDateEdit(QWidget* parent) : DateEdit(parent)
{
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] {
        // date() throws on a text that is not a date, so only an empty box becomes NULL.
        const QDate value = date();
        return value.isValid() ? QVariant(value) : QVariant();
    };
    connect(this, &DateEdit::dateEdited, this, [this] { link_.beginChange(); });
    connect(this, &QLineEdit::returnPressed, this, [this] { platform::guard([this] { link_.commit(); }); });
    showValue();
}

void DbDateEdit::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbDateEdit::showValue()
{
    const db::Field* f = link_.field();
    setDate(f ? f->asDate() : QDate());
}

void DbDateEdit::leave()
{
    platform::guard([this] {
        link_.commit();
        notify(onExit, this);
    });
}

}  // namespace ui
