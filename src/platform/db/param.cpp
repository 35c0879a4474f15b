/*
 * Holds statement parameters with their types, converting each value as it is set. A parameter
 * also records whether it was bound, which separates an explicit null from one never given a
 * value.
 */
#include "param.h"

#include "platform/errors.h"

namespace db {

void Param::setDataType(DataType type)
{
    type_ = type;
    if (bound_)
        value_ = convertTo(type_, value_);
}

void Param::setValue(const QVariant& value)
{
    // The first non-null value fixes an undeclared type, and later values are converted to it:
    // after 5, the text "7" is stored as an integer.
    if (type_ == DataType::Unknown && !isNullValue(value))
        type_ = dataTypeOf(value);
    value_ = convertTo(type_, value);
    bound_ = true;
}

void Param::clear()
{
    value_ = QVariant();
    bound_ = true;
}

void Param::setTyped(DataType type, const QVariant& value)
{
    type_ = type;
    value_ = convertTo(type, value);
    bound_ = true;
}

Param* Params::find(const QString& name)
{
    for (Param& p : list_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::find(const QString& name) const
{
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(const QString& name)
{
    if (Param* p = find(name))
        return *p;
    throw platform::Error(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

void Params::setNames(const QStringList& names)
{
    std::vector<Param> next;
    next.reserve(names.size());
    for (const QString& name : names) {
        // Parameters whose names survive keep their type and value. list_ is replaced only after
        // the loop, because find() still searches it.
        const Param* old = find(name);
        next.push_back(old ? *old : Param(name));
    }
    list_ = std::move(next);
}

}  // namespace db
