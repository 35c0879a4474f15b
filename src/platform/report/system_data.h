#pragma once

#include "text_element.h"

namespace report {

// A value of the printing itself: the moment of printing, page numbers, the row count.
class SystemData : public TextElement {
public:
    enum class Kind { PrintDate, PrintTime, PrintDateTime, PageNumber, PageCount, RecordNumber };

    SystemData(Kind kind, const QRectF& geometry, const QFont& font) : TextElement(geometry, font), kind_(kind) {}

    Kind kind() const { return kind_; }

    // For the print date and time; "dd/mm/yyyy", "hh:nn:ss" and "dd/mm/yyyy hh:nn:ss" by default.
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }

    // Page numbers are filled in when the document is complete.
    Fragment render(RenderContext& context) override;
    QString text(const RenderContext& context) const override;

private:
    Kind kind_;
    QString displayFormat_;
};

}  // namespace report
