#pragma once

#include "platform/db/query.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

// Binds an editor to one field of a query's current row: what every data-bound editor shares.
//
// The link shows the field again whenever the row, the query or the field changes, puts the
// query in edit (insert when it is empty) at the user's first change, and writes the editor's
// value into the field when the editor commits (leaving it, Enter) or when the query asks before
// it posts (Query::updateRecordRequested), so a value typed but not yet written is never lost.
// A change of another field leaves the value being typed alone.
class FieldLink : public QObject {
    Q_OBJECT

public:
    explicit FieldLink(QObject* parent = nullptr) : QObject(parent) {}

    // Set by the editor: show the field's value (field() may be null: show nothing), and give the
    // value typed for the field (may throw platform::Error when the text is not a value).
    std::function<void()> showValue;
    std::function<QVariant()> editorValue;

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return query_; }
    const QString& fieldName() const { return fieldName_; }
    bool isBound() const { return query_ && !fieldName_.isEmpty(); }
    // The field in the open query, or null.
    db::Field* field() const;
    // The query is open, the field exists and is not read-only.
    bool canModify() const;

    // The user changed the editor's value. The first change puts the query in edit; when that is
    // not possible (closed query, read-only field, a handler refused) the field is shown again
    // and false returned. Errors go to the error handler.
    bool beginChange();
    // The editor holds a value not yet written to the field.
    bool isModified() const { return modified_; }
    // Writes the changed value into the field. Throws when it does not fit; the editor keeps it.
    void commit();
    // For editors whose every change is final (check box, radio group, lookup): begins the change
    // and writes it at once; on failure the field's value is shown again. Errors go to the error
    // handler. Returns whether the value was written.
    bool changeNow();
    // Drops the changed value and shows the field's.
    void revert() { refresh(); }

private:
    void refresh();
    void onFieldChanged(db::Field* changed);
    void onStateChanged();

    QPointer<db::Query> query_;
    QString fieldName_;
    bool modified_ = false;
    bool entering_ = false;  // inside the query's edit() started by the user's change
    bool writing_ = false;   // inside commit()
};

}  // namespace ui
