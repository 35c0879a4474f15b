#pragma once

#include "date_edit.h"
#include "field_link.h"

namespace ui {

// A DateEdit bound to a date field of a query's current row: an empty box is NULL. Typing or
// picking a date puts the query in edit; the date reaches the field on leaving the box, on Enter
// and before the query posts.
class DbDateEdit : public DateEdit {
    Q_OBJECT

public:
    explicit DbDateEdit(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return link_.query(); }
    const QString& fieldName() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

protected:
    void leave() override;

private:
    void showValue();

    FieldLink link_;
};

}  // namespace ui
