#pragma once

#include "check_values.h"
#include "field_link.h"
#include "focus_exit.h"
#include "notify_event.h"

#include <QCheckBox>

namespace ui {

// A check box bound to a field of a query's current row, storing one value when ticked and
// another when clear. A click (or space) puts the query in edit and writes the value at once.
class DbCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit DbCheckBox(QWidget* parent = nullptr);
    explicit DbCheckBox(const QString& text, QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return link_.query(); }
    const QString& fieldName() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    void setCheckValues(const CheckValues& values);
    const CheckValues& checkValues() const { return values_; }

    // A read-only box shows the field and refuses clicks.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    NotifyEvent onChange;  // ticked or cleared, by the user or from the record
    NotifyEvent onExit;

protected:
    void nextCheckState() override;

private:
    void showValue();

    CheckValues values_;
    FieldLink link_;
    FocusExit exit_;
    bool readOnly_ = false;
};

}  // namespace ui
