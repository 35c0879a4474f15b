/*
 * Keeps an editor and one field in step. beginChange puts the query in edit and sets modified_,
 * commit writes the editor's value and shows the field again, and refresh drops the pending value.
 * While the link itself calls into the query, entering_ and writing_ keep the signals raised by
 * that call from discarding what was typed.
 */
#include "field_link.h"

#include "platform/gui/action_guard.h"
#include "platform/db/query.h"

#include <QScopedValueRollback>

namespace ui {

void FieldLink::setField(db::Query* query, const QString& fieldName)
{
    // Drops the old connections first; binding to the same query again would otherwise run each
    // handler twice per signal.
    if (query_)
        query_->disconnect(this);
    query_ = query;
    fieldName_ = fieldName;
    if (query_) {
        connect(query_, &db::Query::reset, this, &FieldLink::refresh);
        connect(query_, &db::Query::currentRowChanged, this, [this] {
            if (!entering_)
                refresh();
        });
        connect(query_, &db::Query::stateChanged, this, &FieldLink::onStateChanged);
        connect(query_, &db::Query::fieldChanged, this, &FieldLink::onFieldChanged);
        connect(query_, &db::Query::updateRecordRequested, this, &FieldLink::commit);
        // QPointer is already null when destroyed is emitted, so field() gives null and the editor
        // shows nothing.
        connect(query_, &QObject::destroyed, this, &FieldLink::refresh);
    }
    refresh();
}

db::Field* FieldLink::field() const
{
    return query_ && query_->isActive() && !fieldName_.isEmpty() ? query_->findField(fieldName_) : nullptr;
}

bool FieldLink::canModify() const
{
    const db::Field* f = field();
    return f && !f->isReadOnly();
}

bool FieldLink::beginChange()
{
    if (modified_)
        return true;
    if (!canModify()) {
        refresh();
        return false;
    }
    const bool editing = platform::guard([this] {
        // Signals raised inside edit() would otherwise refresh the editor and overwrite the user's
        // first change.
        QScopedValueRollback<bool> entering(entering_, true);
        query_->edit();
    });
    if (!editing) {
        refresh();
        return false;
    }
    modified_ = true;
    return true;
}

void FieldLink::commit()
{
    if (!modified_)
        return;
    db::Field* f = field();
    if (!f) {
        modified_ = false;
        return;
    }
    const QVariant value = editorValue();
    if (query_->state() != db::State::Edit && query_->state() != db::State::Insert)
        query_->edit();
    {
        QScopedValueRollback<bool> writing(writing_, true);
        f->setValue(value);
    }
    // Cleared only after setValue returns: if it throws, the value stays pending and a later
    // commit tries again.
    modified_ = false;
    showValue();
}

bool FieldLink::changeNow()
{
    if (!beginChange())
        return false;
    if (platform::guard([this] { commit(); }))
        return true;
    refresh();
    return false;
}

void FieldLink::refresh()
{
    modified_ = false;
    if (showValue)
        showValue();
}

void FieldLink::onFieldChanged(db::Field* changed)
{
    if (changed != field())
        return;
    if (writing_)
        showValue();
    else if (!entering_)
        refresh();
}

void FieldLink::onStateChanged()
{
    // Leaving edit without a post (cancel) drops what was typed.
    const db::State state = query_->state();
    if (!entering_ && state != db::State::Edit && state != db::State::Insert)
        refresh();
}

}  // namespace ui
