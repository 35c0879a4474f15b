#pragma once

#include "text_element.h"

namespace db { class Query; }

namespace report {

// A field of the current row as display text: with the element's display format (",0.00",
// "dd/mm/yyyy"...) when it has one, else with the field's own.
class DataText : public TextElement {
public:
    DataText(const QString& fieldName, const QRectF& geometry, const QFont& font)
        : TextElement(geometry, font), fieldName_(fieldName) {}

    const QString& fieldName() const { return fieldName_; }
    void setFieldName(const QString& name) { fieldName_ = name; }

    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }

    // Reads another query than the one of its report or sub-report.
    void setDataSource(db::Query* query) { dataSource_ = query; }

    // Empty while the query is closed or has no current row.
    QString text(const RenderContext& context) const override;

private:
    QString fieldName_;
    QString displayFormat_;
    db::Query* dataSource_ = nullptr;
};

}  // namespace report
