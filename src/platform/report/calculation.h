#pragma once

#include "text_element.h"

namespace db { class Query; }

namespace report {

class Group;

// A sum or count over the rows printed since the start of a group (or of the report or
// sub-report). In a detail band it shows the running value, in a footer or summary the total.
class Calculation : public TextElement {
public:
    enum class Function { Sum, Count };

    Calculation(Function function, const QString& fieldName, const QRectF& geometry, const QFont& font)
        : TextElement(geometry, font), function_(function), fieldName_(fieldName) {}

    Function function() const { return function_; }
    // Null: counts from the start of the report (or sub-report).
    const Group* resetGroup() const { return resetGroup_; }
    void setResetGroup(const Group* group) { resetGroup_ = group; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }

    double value() const { return value_; }
    QString text(const RenderContext& context) const override;

private:
    friend class Calculations;
    void reset() { value_ = 0; }
    // Takes the current row of the query into the value (a null field adds nothing).
    void add(const db::Query& query);

    Function function_;
    QString fieldName_;
    const Group* resetGroup_ = nullptr;
    QString displayFormat_;
    double value_ = 0;
};

}  // namespace report
