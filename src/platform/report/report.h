#pragma once

#include "band.h"
#include "document.h"
#include "group.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <memory>
#include <vector>

namespace db { class Query; }

namespace report {

// A banded report on A4 paper over the rows of a query.
//
// Rendering walks the query from its first row to eof (it is left there) and lays the bands
// out into pages: on every page the page header and, at the bottom, the page footer; the title
// on the first page after the page header; the column header on every page; for each row the
// headers of the groups that start, the detail, and the footers of the groups that end (while
// the row is still the group's last); the summary after the last row. Without a query the
// detail prints once (a one-page form); with an empty one, not at all.
//
// A band that does not fit on what is left of a page goes to the next one; one taller than a
// page is cut between lines of text. Coordinates are units of 1/96 inch (units.h).
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    db::Query* dataSource() const { return dataSource_; }
    void setDataSource(db::Query* query) { dataSource_ = query; }

    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
    // In millimetres; 10 on every side by default.
    const QMarginsF& margins() const { return margins_; }
    void setMargins(const QMarginsF& millimetres) { margins_ = millimetres; }
    QPageLayout pageLayout() const;
    // The width of the bands: the paper's inside the margins, in units.
    qreal pageWidth() const;

    // The font new text elements start with (Arial 8 by default).
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }

    Band& title() { return title_; }
    Band& pageHeader() { return pageHeader_; }
    Band& columnHeader() { return columnHeader_; }
    Band& detail() { return detail_; }
    Band& summary() { return summary_; }
    Band& pageFooter() { return pageFooter_; }

    Group& addGroup(const QString& keyField);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }

    // Lays the report out, running the before-print hooks once for each band printed.
    Document render();

private:
    db::Query* dataSource_ = nullptr;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    QFont font_;
    Band title_{&font_};
    Band pageHeader_{&font_};
    Band columnHeader_{&font_};
    Band detail_{&font_};
    Band summary_{&font_};
    Band pageFooter_{&font_};
    std::vector<std::unique_ptr<Group>> groups_;
};

}  // namespace report
