/*
 * Distributes rendered bands over pages. Each page opens with its headers, is filled downwards
 * from `y_` by flow(), and is closed with the footer at `bodyBottom_`. A fragment that does not
 * fit moves to a new page, and is cut only when even a page without body content is too short for
 * it. finish() closes the last page and resolves the page numbers, so it must be the last call.
 */
#include "paginator.h"

#include "band.h"
#include "report.h"
#include "units.h"

namespace report {

namespace {

constexpr qreal kTolerance = 0.01;

// A fragment with height but no items is not empty: it still takes up blank space.
bool isEmpty(const Fragment& fragment) { return fragment.items.empty() && fragment.height <= 0; }

}  // namespace

Paginator::Paginator(Report& report, RenderContext& context) : report_(report), context_(context)
{
    const QPageLayout layout = report.pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    paper_ = QSizeF(mm(paper.width()), mm(paper.height()));
    margins_ = QMarginsF(mm(margins.left()), mm(margins.top()), mm(margins.right()), mm(margins.bottom()));
    startPage();
}

void Paginator::place(Band& band)
{
    if (std::optional<Fragment> fragment = band.render(context_); fragment && !isEmpty(*fragment))
        flow(std::move(*fragment));
}

void Paginator::flow(Fragment fragment)
{
    for (;;) {
        // Measured anew each round, since headers are rendered for each page and may differ in
        // height. A plain box 250 high with 100 of room on every page is printed as 100, 100 and
        // 50.
        const qreal room = bodyBottom_ - y_;
        if (fragment.height <= room + kTolerance) {
            put(std::move(fragment));
            break;
        }
        if (hasContent_) {
            newPage();
            continue;
        }
        if (room < 1) {  // headers fill the page: print over the footer rather than loop
            put(std::move(fragment));
            break;
        }
        put(fragment.takeTop(fragment.cutPosition(room)));
        newPage();
    }
}

void Paginator::put(Fragment&& fragment)
{
    const qreal height = fragment.height;
    for (PageItem& item : fragment.items) {
        translate(item, QPointF(margins_.left(), y_));
        page_.items.push_back(std::move(item));
    }
    y_ += height;
    hasContent_ = true;
}

void Paginator::newPage()
{
    finishPage();
    startPage();
}

void Paginator::startPage()
{
    Band& footer = report_.pageFooter();
    // The footer's design height is reserved before the footer is rendered.
    bodyBottom_ = paper_.height() - margins_.bottom() - (footer.isVisible() ? footer.height() : 0);
    y_ = margins_.top();
    for (Band* band : {&report_.pageHeader(), pages_.empty() ? &report_.title() : nullptr, &report_.columnHeader()})
        if (band)
            if (std::optional<Fragment> fragment = band->render(context_))
                put(std::move(*fragment));
    // put() has set this for the headers. Left true, a fragment too tall for any page would make
    // flow() start new pages forever.
    hasContent_ = false;
}

void Paginator::finishPage()
{
    // Puts the footer at its reserved place however little of the body is filled.
    y_ = bodyBottom_;
    if (std::optional<Fragment> footer = report_.pageFooter().render(context_))
        put(std::move(*footer));
    pages_.push_back(std::move(page_));
    page_ = Page();
}

Document Paginator::finish()
{
    finishPage();
    const int count = static_cast<int>(pages_.size());
    for (int i = 0; i < count; ++i)
        for (PageItem& item : pages_[i].items)
            if (auto* text = std::get_if<TextItem>(&item); text && text->pageText) {
                // The total is known only now; the first of three pages gets pageText(1, 3).
                text->text = text->pageText(i + 1, count);
                text->pageText = nullptr;
            }
    return Document(report_.pageLayout(), std::move(pages_));
}

}  // namespace report
