#pragma once

#include "field_link.h"
#include "focus_exit.h"
#include "notify_event.h"

#include <QComboBox>

namespace ui {

class QueryModel;

// A drop-down list of the rows of a list query, showing one field (the list field) and standing
// for another (the key field). Bound to a field, it shows the row whose key the field holds and
// a choice writes that key into the field; unbound, it keeps the chosen key itself. The list
// query's current row follows the key shown, so the chosen row's other fields can be read there.
class DbLookupComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DbLookupComboBox(QWidget* parent = nullptr);

    void setListSource(db::Query* list, const QString& keyField, const QString& listField);
    db::Query* listQuery() const;

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return link_.query(); }
    const QString& fieldName() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    // The key shown: the field's value when bound, the chosen one otherwise.
    QVariant keyValue() const;
    // Chooses a key as the user would (bound: writes it into the field).
    void setKeyValue(const QVariant& key);

    // A read-only box shows the field and refuses choices.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    NotifyEvent onChange;   // another key shown, chosen by the user or from the record
    NotifyEvent onCloseUp;  // the list closed, after its choice was taken (called from the event loop)
    NotifyEvent onExit;

    void hidePopup() override;

private:
    void choose(int row);
    void showValue();
    int rowOf(const QVariant& key) const;
    QVariant keyAt(int row) const;

    QueryModel* list_;
    QString keyField_;
    QVariant key_;     // unbound: the chosen key
    QVariant shown_;   // the key shown, to tell a change
    QVariant chosen_;  // bound: the key being written
    bool readOnly_ = false;
    FieldLink link_;
    FocusExit exit_;
};

}  // namespace ui
