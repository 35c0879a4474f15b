#pragma once

#include "field_link.h"
#include "focus_exit.h"
#include "notify_event.h"

#include <QComboBox>

namespace ui {

// A drop-down list of fixed texts bound to a text field: choosing an item writes its text into
// the field (the query goes into edit first); a value not in the list shows as it is.
class DbComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DbComboBox(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Field* field() const { return link_.field(); }

    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    NotifyEvent onChange;  // another text chosen, by the user or from the record
    NotifyEvent onExit;

private:
    void showValue();
    void choose(int index);

    FieldLink link_;
    FocusExit exit_;
    bool readOnly_ = false;
    bool showing_ = false;
};

}  // namespace ui
