#pragma once

#include "document.h"
#include "fragment.h"

#include <QMarginsF>
#include <QSizeF>

namespace report {

class Band;
class Report;
struct RenderContext;

// Lays bands out down the pages of a report: starts each page with the page header, the title
// (first page) and the column header, reserves the page footer's height at the bottom and
// prints the footer when the page is full.
class Paginator {
public:
    // Starts the first page.
    Paginator(Report& report, RenderContext& context);

    // Renders the band and puts it on the current page, on the next one when it does not fit,
    // or across pages, cut between lines, when it is taller than a page.
    void place(Band& band);
    void newPage();
    // Something besides the page's headers has been printed on it.
    bool pageHasContent() const { return hasContent_; }
    // Ends the last page and fills in the page numbers.
    Document finish();

private:
    void startPage();
    void finishPage();
    void flow(Fragment fragment);
    void put(Fragment&& fragment);

    Report& report_;
    RenderContext& context_;
    QSizeF paper_;
    QMarginsF margins_;
    qreal y_ = 0;
    qreal bodyBottom_ = 0;
    bool hasContent_ = false;
    Page page_;
    std::vector<Page> pages_;
};

}  // namespace report
