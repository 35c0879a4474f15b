/*
 * Translates between the row picked in a drop-down list and the key that row stands for. A pick
 * goes from choose to setKeyValue, which writes it through the field link when bound or keeps it
 * in key_ when not. Either way showValue then finds the key's row again and brings the box and the
 * list query to it.
 */
#include "db_lookup_combo_box.h"

#include "query_model.h"
#include "platform/db/query.h"

namespace ui {

DbLookupComboBox::DbLookupComboBox(QWidget* parent)
    : QComboBox(parent), list_(new QueryModel(this)), exit_(this, [this] { notify(onExit, this); })
{
    setModel(list_);
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] { return chosen_; };
    connect(this, &QComboBox::activated, this, &DbLookupComboBox::choose);
    // After the model: the box has taken the new rows when the key is shown again.
    connect(list_, &QueryModel::modelReset, this, &DbLookupComboBox::showValue);
}

void DbLookupComboBox::setListSource(db::Query* list, const QString& keyField, const QString& listField)
{
    // Set before the model changes: a model reset runs showValue, which looks rows up by
    // keyField_.
    keyField_ = keyField;
    list_->clearColumns();
    GridColumn shown;
    shown.fieldName = listField;
    list_->addColumn(shown);
    list_->setQuery(list);
    setModelColumn(0);
    showValue();
}

db::Query* DbLookupComboBox::listQuery() const { return list_->query(); }

void DbLookupComboBox::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

QVariant DbLookupComboBox::keyValue() const
{
    if (!link_.isBound())
        return key_;
    const db::Field* f = link_.field();
    return f ? f->value() : QVariant();
}

void DbLookupComboBox::setKeyValue(const QVariant& key)
{
    if (readOnly_)
        return;
    if (link_.isBound()) {
        // The link fetches the value through editorValue, which returns chosen_, so the key must
        // be in place before changeNow commits.
        chosen_ = key;
        link_.changeNow();
    } else {
        key_ = key;
        showValue();
    }
}

void DbLookupComboBox::choose(int row)
{
    const QVariant key = keyAt(row);
    if (readOnly_ || db::valueToText(key) == db::valueToText(keyValue()))
        showValue();  // nothing to write: the same key again, or a refusal
    else
        setKeyValue(key);
}

void DbLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The list hides before the box takes the item chosen in it.
    QMetaObject::invokeMethod(this, [this] { notify(onCloseUp, this); }, Qt::QueuedConnection);
}

QVariant DbLookupComboBox::keyAt(int row) const
{
    const db::Query* list = list_->query();
    const db::Field* key = list && list->isActive() ? list->findField(keyField_) : nullptr;
    return key && row >= 0 && row < list->recordCount() ? list->valueAt(row, key->index()) : QVariant();
}

int DbLookupComboBox::rowOf(const QVariant& key) const
{
    if (db::isNullValue(key))
        return -1;
    const QString wanted = db::valueToText(key);
    // A linear scan comparing keys as text, so a key matches across variant types; with duplicate
    // keys the first row wins.
    for (int row = 0; row < list_->rowCount(); ++row)
        if (db::valueToText(keyAt(row)) == wanted)
            return row;
    return -1;
}

void DbLookupComboBox::showValue()
{
    const QVariant key = keyValue();
    const int row = rowOf(key);
    setCurrentIndex(row);
    db::Query* list = list_->query();
    if (row >= 0 && list->currentRow() != row)
        platform::guard([&] { list->setCurrentRow(row); });
    // A null and an empty string can have the same text, so nullness is compared as well: going
    // from one to the other counts as a change.
    const bool changed = db::valueToText(key) != db::valueToText(shown_) || db::isNullValue(key) != db::isNullValue(shown_);
    // Stored before onChange runs, so a handler that leads back here with the same key does not
    // raise it again.
    shown_ = key;
    if (changed)
        notify(onChange, this);
}

}  // namespace ui
