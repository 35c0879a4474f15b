/*
 * Accumulates one value row by row, one per row for a count or the field's number for a sum, and
 * formats it on request.
 */
#include "calculation.h"

#include "platform/db/query.h"
#include "platform/display_format.h"

namespace report {

QString Calculation::text(const RenderContext&) const { return platform::formatFloat(displayFormat_, value_); }

void Calculation::add(const db::Query& query)
{
    if (function_ == Function::Count)
        value_ += 1;
    else
        value_ += query.fieldByName(fieldName_).asFloat();
}

}  // namespace report
