/*
 * A line editor tied to a field through a link: typing opens a change, and Enter or loss of focus
 * commits it. showValue replaces the text, so the methods here call it only while no typed text is
 * pending.
 */
#include "db_edit.h"

#include "field_text.h"
#include "platform/db/query.h"

#include <QKeyEvent>

namespace ui {

namespace {
constexpr int kUnlimited = 32767;  // QLineEdit's own default
}

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent), exit_(this, [this] { leave(); })
{
    setValidator(&validator_);
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] {
        const db::Field* f = link_.field();
        return parseText(f->dataType(), text());
    };
    connect(this, &QLineEdit::textEdited, this, [this] { link_.beginChange(); });
    connect(this, &QLineEdit::textChanged, this, [this] { notify(onChange, this); });
    connect(this, &QLineEdit::returnPressed, this, [this] { platform::guard([this] { link_.commit(); }); });
    showValue();
}

void DbEdit::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbEdit::setCharCase(CharCase charCase)
{
    validator_.setCharCase(charCase);
    if (!link_.isModified())
        showValue();
}

void DbEdit::setMaxLength(int length)
{
    maxLength_ = length;
    if (!link_.isModified())
        showValue();
}

void DbEdit::showValue()
{
    const db::Field* f = link_.field();
    validator_.setDataType(f ? f->dataType() : db::DataType::String);
    const int fieldSize = f && f->dataType() == db::DataType::String ? f->size() : 0;
    // A limit set by the caller wins, then the size of a String field, then the default. It comes
    // before the text because QLineEdit cuts a text to the limit in force.
    QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : fieldSize > 0 ? fieldSize : kUnlimited);
    if (!f)
        setText(QString());
    else
        setText(hasFocus() ? editText(f->dataType(), f->value()) : f->displayText());
}

void DbEdit::leave()
{
    platform::guard([this] {
        link_.commit();
        notify(onExit, this);
    });
    // With the focus gone, this returns to the display text; a text still pending stays as typed.
    if (!link_.isModified())
        showValue();
}

void DbEdit::focusInEvent(QFocusEvent* event)
{
    // Done before the base class acts, so that any selection it makes covers the edit text.
    if (!link_.isModified())
        showValue();
    QLineEdit::focusInEvent(event);
}

void DbEdit::keyPressEvent(QKeyEvent* event)
{
    // With nothing to drop, Escape takes its usual course.
    if (event->key() == Qt::Key_Escape && link_.isModified()) {
        link_.revert();
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace ui
