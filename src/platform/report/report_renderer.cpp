/*
 * Drives one rendering from the query's rows to the finished pages. run() resets the calculations,
 * prints the rows (or a single detail without a query), then the summary, and lets the paginator
 * finish. The paginator holds a reference to context_, so the record number advanced here is the
 * one it works with. Group breaks are found by comparing each row's keys with the following row's.
 */
#include "report_renderer.h"

#include "controls_disabled.h"
#include "paginator.h"
#include "platform/clock.h"
#include "report.h"

namespace report {

namespace {

std::vector<const Band*> bandsOf(Report& report)
{
    std::vector<const Band*> bands{&report.title(),  &report.pageHeader(), &report.columnHeader(),
                                   &report.detail(), &report.summary(),    &report.pageFooter()};
    for (const auto& group : report.groups()) {
        bands.push_back(&group->header());
        bands.push_back(&group->footer());
    }
    return bands;
}

}  // namespace

ReportRenderer::ReportRenderer(Report& report) : report_(report), calculations_(bandsOf(report))
{
    context_.dataSource = report.dataSource();
    context_.printTime = platform::localNow();
}

Document ReportRenderer::run()
{
    calculations_.resetAll();
    Paginator pages(report_, context_);
    if (db::Query* query = report_.dataSource()) {
        printRows(*query, pages);
    } else {
        context_.recordNumber = 1;
        pages.place(report_.detail());
    }
    pages.place(report_.summary());
    return pages.finish();
}

void ReportRenderer::printRows(db::Query& query, Paginator& pages)
{
    const auto& groups = report_.groups();
    ControlsDisabled quiet(query);
    query.first();
    for (const auto& group : groups)
        keyColumns_.push_back(query.fieldByName(group->keyField()).index());
    // Starts at 0, so the first row opens every group.
    size_t starting = 0;  // the outermost group that starts at this row
    for (; !query.eof(); query.next()) {
        for (size_t g = starting; g < groups.size(); ++g) {
            if (groups[g]->startsNewPage() && pages.pageHasContent())
                pages.newPage();
            // Totals are reset before the header, and the row is added only after all headers that
            // start with it.
            calculations_.reset(groups[g].get());
            pages.place(groups[g]->header());
        }
        calculations_.add(query);
        ++context_.recordNumber;
        pages.place(report_.detail());
        const int row = query.currentRow();
        // Looks ahead without moving the query, so the footers still print on the group's last
        // row. With two groups and keys (A,1) then (A,2) the level is 1: only the inner group
        // closes and reopens. After the last row it is 0, which closes them all.
        starting = row + 1 < query.recordCount() ? breakLevel(query, row, row + 1) : 0;
        // Counts down so that inner footers come before outer ones.
        for (size_t g = groups.size(); g-- > starting;)
            pages.place(groups[g]->footer());
    }
}

// The first differing key decides: a change in an outer group also ends the groups inside it, even
// if their own keys stay equal.
size_t ReportRenderer::breakLevel(const db::Query& query, int row, int next) const
{
    for (size_t g = 0; g < keyColumns_.size(); ++g)
        if (query.valueAt(row, keyColumns_[g]) != query.valueAt(next, keyColumns_[g]))
            return g;
    return keyColumns_.size();
}

}  // namespace report
