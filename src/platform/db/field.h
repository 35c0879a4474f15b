#pragma once

#include "data_type.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace db {

class Query;

// How a field shows and edits. Kept by the query by field name, so it may be set before the
// query opens and survives reopening.
struct FieldOptions {
    QString displayLabel;
    QString displayFormat;  // ",0.00", "dd/mm/yyyy"...
    bool readOnly = false;  // for editors and grids; code may still write the field
    bool visible = true;
    Qt::Alignment alignment = {};
    int displayWidth = 0;  // in characters, 0 = automatic
    std::function<void(class Field&)> onChange;  // after a new value is set
};

// One column of a query's current row. Reads the edit buffer while the query edits or inserts.
class Field {
public:
    Field(Query* query, int index, QString name, DataType type, int size, FieldOptions* options)
        : query_(query), index_(index), name_(std::move(name)), type_(type), size_(size), options_(options) {}

    Query& dataSet() const { return *query_; }
    int index() const { return index_; }
    const QString& name() const { return name_; }
    DataType dataType() const { return type_; }
    int size() const { return size_; }
    bool isBlob() const { return type_ == DataType::Blob; }

    QVariant value() const;
    // The value as the database holds it: as fetched (or last saved), before cached changes.
    QVariant oldValue() const;
    QVariant newValue() const { return value(); }
    bool isNull() const { return isNullValue(value()); }

    QString asString() const { return valueToText(value()); }
    double asFloat() const;
    qlonglong asInteger() const;
    bool asBoolean() const;
    QDate asDate() const { return asDateTime().date(); }
    QDateTime asDateTime() const;
    QByteArray asBlob() const { return value().toByteArray(); }

    // Converts to the field's type; the query must be editing or inserting.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }
    // A large object changed in the current edit.
    bool isModified() const;
    // The value differs from the one the database holds (oldValue); two nulls are equal.
    bool differsFromOld() const;

    // The value formatted for a grid or editor.
    QString displayText() const;
    static QString displayText(DataType type, const QString& format, const QVariant& value);

    FieldOptions& options() const { return *options_; }
    QString displayLabel() const { return options_->displayLabel.isEmpty() ? name_ : options_->displayLabel; }
    bool isReadOnly() const { return options_->readOnly; }
    bool isVisible() const { return options_->visible; }

private:
    friend class Query;
    Query* query_;
    int index_;
    QString name_;
    DataType type_;
    int size_;
    FieldOptions* options_;
};

}  // namespace db
