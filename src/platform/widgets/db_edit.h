#pragma once

#include "field_link.h"
#include "field_validator.h"
#include "focus_exit.h"
#include "notify_event.h"

#include <QLineEdit>

namespace ui {

// A one-line editor bound to a field of a query's current row. Shows the field's display text,
// and its edit text while it has the focus. Typing puts the query in edit; the text reaches the
// field on leaving the editor, on Enter and before the query posts. Esc drops what was typed.
// Numbers and dates take only digits and separators; a read-only field refuses typing.
class DbEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DbEdit(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return link_.query(); }
    const QString& fieldName() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    void setCharCase(CharCase charCase);
    CharCase charCase() const { return validator_.charCase(); }
    // The longest text accepted; 0 (the default) takes the field's size.
    void setMaxLength(int length);

    NotifyEvent onChange;  // the text changed, typed or shown from the record
    NotifyEvent onExit;    // the focus left, after the text reached the field

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue();
    void leave();

    FieldValidator validator_;
    FieldLink link_;
    FocusExit exit_;
    int maxLength_ = 0;
};

}  // namespace ui
