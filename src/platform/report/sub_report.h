#pragma once

#include "band.h"
#include "element.h"

namespace db { class Query; }

namespace report {

// A list inside a band (an order's installments, the requests of an item): a header, one
// detail per row of its own query, walked from the first row, and a footer. It is as tall as
// what it prints, so the elements below it in its band move up or down. Its bands' elements
// are placed relative to its own top-left corner; data texts read its query.
class SubReport : public Element {
public:
    SubReport(const QRectF& geometry, const QFont* textFont);
    ~SubReport() override;

    db::Query* dataSource() const { return dataSource_; }
    // Without one, the detail prints once.
    void setDataSource(db::Query* query) { dataSource_ = query; }

    Band& header() { return header_; }
    Band& detail() { return detail_; }
    Band& footer() { return footer_; }

    bool hasVariableHeight() const override { return true; }
    Fragment render(RenderContext& context) override;

private:
    db::Query* dataSource_ = nullptr;
    Band header_;
    Band detail_;
    Band footer_;
};

}  // namespace report
