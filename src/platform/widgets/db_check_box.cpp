/*
 * A check box tied to a field through a link, which calls showValue to display the record and
 * editorValue to learn what to store. A click writes through nextCheckState, which setChecked
 * bypasses, so showing a record does not edit it.
 */
#include "db_check_box.h"

#include "platform/db/query.h"

namespace ui {

DbCheckBox::DbCheckBox(QWidget* parent) : DbCheckBox(QString(), parent) {}

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), exit_(this, [this] { notify(onExit, this); })
{
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] { return QVariant(values_.valueFor(isChecked())); };
    connect(this, &QCheckBox::toggled, this, [this] { notify(onChange, this); });
}

void DbCheckBox::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbCheckBox::setCheckValues(const CheckValues& values)
{
    values_ = values;
    showValue();
}

void DbCheckBox::showValue()
{
    const db::Field* f = link_.field();
    setChecked(f && values_.isChecked(f->dataType(), f->value()));
}

void DbCheckBox::nextCheckState()
{
    // Asked before the tick moves, so a refusal leaves the box unchanged.
    if (readOnly_ || !link_.beginChange())
        return;
    QCheckBox::nextCheckState();
    if (!platform::guard([this] { link_.commit(); }))
        link_.revert();
}

}  // namespace ui
