/*
 * A drop-down list that shows a field's text and writes the item picked; activated comes from the
 * user's choice, so showing a record does not write.
 */
#include "db_combo_box.h"

namespace ui {

DbComboBox::DbComboBox(QWidget* parent) : QComboBox(parent), exit_(this, [this] { notify(onExit, this); })
{
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] { return QVariant(currentText()); };
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &DbComboBox::choose);
}

void DbComboBox::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbComboBox::showValue()
{
    showing_ = true;
    const db::Field* f = link_.field();
    const QString text = f ? f->asString() : QString();
    const int index = findText(text);
    setCurrentIndex(index);
    if (index < 0 && isEditable())
        setEditText(text);
    showing_ = false;
    notify(onChange, this);
}

void DbComboBox::choose(int)
{
    if (showing_)
        return;
    // The box already displays the new item here, so a refused choice is undone by showing the
    // field again.
    if (readOnly_ || !link_.changeNow())
        showValue();
}

}  // namespace ui
