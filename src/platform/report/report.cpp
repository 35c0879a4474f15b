/*
 * Supplies a report's page geometry and groups, and hands each rendering to a fresh
 * ReportRenderer.
 */
#include "report.h"

#include "report_renderer.h"
#include "units.h"

namespace report {

Report::Report() : font_(QStringLiteral("Arial"), 8) {}

Report::~Report() = default;

QPageLayout Report::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation_, margins_, QPageLayout::Millimeter);
}

qreal Report::pageWidth() const { return mm(pageLayout().paintRect(QPageLayout::Millimeter).width()); }

// Groups nest in the order they are added, the first outermost. Each is held by pointer, so the
// returned reference survives growth of the vector.
Group& Report::addGroup(const QString& keyField)
{
    groups_.push_back(std::make_unique<Group>(keyField, &font_));
    return *groups_.back();
}

Document Report::render() { return ReportRenderer(*this).run(); }

}  // namespace report
