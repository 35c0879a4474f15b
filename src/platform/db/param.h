#pragma once

#include "data_type.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {

// One named parameter of a statement. A parameter never given a value is unbound, and a
// statement that uses it refuses to run; clear() binds it to NULL.
class Param {
public:
    explicit Param(QString name = {}) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    DataType dataType() const { return type_; }
    void setDataType(DataType type);

    const QVariant& value() const { return value_; }
    bool isNull() const { return isNullValue(value_); }
    bool isBound() const { return bound_; }

    // Takes the type and value (bound or not) of another parameter, keeping this one's name.
    void assign(const Param& other)
    {
        type_ = other.type_;
        value_ = other.value_;
        bound_ = other.bound_;
    }

    // Keeps the parameter's type when it has one; otherwise takes the value's own type.
    void setValue(const QVariant& value);
    void clear();

    void setAsFloat(double v) { setTyped(DataType::Float, v); }
    void setAsInteger(qlonglong v) { setTyped(DataType::Integer, v); }
    void setAsString(const QString& v) { setTyped(DataType::String, v); }
    void setAsBoolean(bool v) { setTyped(DataType::Boolean, v); }
    void setAsDate(const QDate& v) { setTyped(DataType::Date, v); }
    void setAsDateTime(const QDateTime& v) { setTyped(DataType::DateTime, v); }
    void setAsBlob(const QByteArray& v) { setTyped(DataType::Blob, v); }

    QString asString() const { return valueToText(value_); }
    double asFloat() const { return isNull() ? 0.0 : value_.toDouble(); }

private:
    void setTyped(DataType type, const QVariant& value);

    QString name_;
    DataType type_ = DataType::Unknown;
    QVariant value_;
    bool bound_ = false;
};

// The parameters of one statement, by name (letter case ignored).
class Params {
public:
    int count() const { return static_cast<int>(list_.size()); }
    Param& operator[](int i) { return list_.at(i); }
    const Param& operator[](int i) const { return list_.at(i); }

    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    // Throws platform::Error when there is no parameter of that name.
    Param& byName(const QString& name);

    // Makes the list hold exactly these names, keeping the type and value of a name kept.
    void setNames(const QStringList& names);

    auto begin() { return list_.begin(); }
    auto end() { return list_.end(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::vector<Param> list_;
};

}  // namespace db
