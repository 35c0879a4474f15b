#include "check_values.h"

namespace ui {

bool CheckValues::isChecked(db::DataType type, const QVariant& value) const
{
    if (db::isNullValue(value))
        return false;
    if (type == db::DataType::String || type == db::DataType::Unknown)
        return value.toString().trimmed().compare(checked, Qt::CaseInsensitive) == 0;
    try {
        return db::convertTo(type, checked) == db::convertTo(type, value);
    } catch (const std::exception&) {
        return false;  // a checked value that is not of the field's type never matches
    }
}

}  // namespace ui
