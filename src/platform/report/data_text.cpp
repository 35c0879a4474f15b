/*
 * Turns a field of a query's current row into text, preferring the element's own query to the one
 * in the context.
 */
#include "data_text.h"

#include "platform/db/query.h"
#include "render_context.h"

namespace report {

QString DataText::text(const RenderContext& context) const
{
    const db::Query* query = dataSource_ ? dataSource_ : context.dataSource;
    // Tested before the field lookup, so a missing or closed query prints as empty text.
    if (!query || !query->isActive())
        return {};
    const db::Field& field = query->fieldByName(fieldName_);
    return displayFormat_.isEmpty() ? field.displayText()
                                    : db::Field::displayText(field.dataType(), displayFormat_, field.value());
}

}  // namespace report
