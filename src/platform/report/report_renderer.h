#pragma once

#include "calculations.h"
#include "document.h"
#include "render_context.h"

#include <vector>

namespace report {

class Paginator;
class Report;

// One rendering of a report: walks its rows, opening and closing groups, feeding the
// calculations and handing the bands to the paginator in print order.
class ReportRenderer {
public:
    explicit ReportRenderer(Report& report);
    Document run();

private:
    void printRows(db::Query& query, Paginator& pages);
    // The outermost group whose key differs between two rows; the group count when none does.
    size_t breakLevel(const db::Query& query, int row, int next) const;

    Report& report_;
    RenderContext context_;
    Calculations calculations_;
    std::vector<int> keyColumns_;
};

}  // namespace report
