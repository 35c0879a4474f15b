#pragma once

#include "platform/db/data_type.h"

#include <QString>
#include <QVariant>

namespace ui {

// What a check box stores in its field when ticked and when clear ('1'/'0', 'S'/'N'...).
struct CheckValues {
    QString checked = QStringLiteral("1");
    QString unchecked = QStringLiteral("0");

    // Ticked when the value is the checked one: texts compare ignoring letter case, other types
    // compare as values of the field's type. NULL and any other value show clear.
    bool isChecked(db::DataType type, const QVariant& value) const;
    const QString& valueFor(bool ticked) const { return ticked ? checked : unchecked; }
};

}  // namespace ui
