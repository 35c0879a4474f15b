#pragma once

#include "field_link.h"
#include "focus_exit.h"
#include "notify_event.h"

#include <QPlainTextEdit>

namespace ui {

// A multi-line text editor bound to a field of a query's current row. Typing puts the query in
// edit; the text reaches the field on leaving the editor and before the query posts.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit DbMemo(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return link_.query(); }
    const QString& fieldName() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    NotifyEvent onChange;  // the text changed, typed or shown from the record
    NotifyEvent onExit;    // the focus left, after the text reached the field

private:
    void showValue();
    void leave();

    FieldLink link_;
    FocusExit exit_;
    bool showing_ = false;
};

}  // namespace ui
