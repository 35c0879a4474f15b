#pragma once

#include "field_link.h"

#include <QLabel>

namespace ui {

// A label showing a field of a query's current row, formatted (a display format of its own may
// replace the field's).
class DbText : public QLabel {
    Q_OBJECT

public:
    explicit DbText(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    void setDisplayFormat(const QString& format);
    db::Field* field() const { return link_.field(); }

private:
    void showValue();

    FieldLink link_;
    QString format_;
};

}  // namespace ui
