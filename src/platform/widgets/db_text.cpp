/*
 * Shows a field as label text, set again each time the field link calls showValue. The label never
 * begins a change, so its editorValue just returns a null value.
 */
#include "db_text.h"

namespace ui {

DbText::DbText(QWidget* parent) : QLabel(parent)
{
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [] { return QVariant(); };
}

void DbText::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbText::setDisplayFormat(const QString& format)
{
    format_ = format;
    showValue();
}

void DbText::showValue()
{
    const db::Field* f = link_.field();
    if (!f) {
        clear();
        return;
    }
    setText(format_.isEmpty() ? f->displayText() : db::Field::displayText(f->dataType(), format_, f->value()));
}

}  // namespace ui
