/*
 * Owns a band's elements and lays the shown ones out into a single fragment. render() runs the
 * hook first, sorts the visible elements from top to bottom, works out how far growing or
 * shrinking elements above shift each one, then moves the pieces into the result at their shifted
 * places. The sort lets one pass suffice, because whatever lies above an element has been measured
 * by the time its turn comes.
 */
#include "band.h"

#include "box.h"
#include "data_text.h"
#include "image.h"
#include "label.h"
#include "line.h"
#include "sub_report.h"

#include <algorithm>

namespace report {

namespace {

constexpr qreal kTolerance = 0.01;

struct Laid {
    Element* element;
    Fragment fragment;
    qreal shift;
};

// What lies below `designBottom` moves by `delta` (at least: by the furthest such movement).
struct Movement {
    qreal designBottom;
    qreal delta;
};

}  // namespace

Band::Band(const QFont* textFont) : textFont_(textFont) {}

// Defined here because destroying the elements needs the complete Element type, which the header
// only declares.
Band::~Band() = default;

Label& Band::addLabel(const QString& text, const QRectF& geometry)
{
    return add(std::make_unique<Label>(text, geometry, *textFont_));
}

DataText& Band::addDataText(const QString& fieldName, const QRectF& geometry)
{
    return add(std::make_unique<DataText>(fieldName, geometry, *textFont_));
}

SystemData& Band::addSystemData(SystemData::Kind kind, const QRectF& geometry)
{
    return add(std::make_unique<SystemData>(kind, geometry, *textFont_));
}

Calculation& Band::addCalculation(Calculation::Function function, const QString& fieldName, const QRectF& geometry)
{
    return add(std::make_unique<Calculation>(function, fieldName, geometry, *textFont_));
}

Image& Band::addImage(const QImage& image, const QRectF& geometry) { return add(std::make_unique<Image>(image, geometry)); }

Line& Band::addLine(const QLineF& line) { return add(std::make_unique<Line>(line)); }

Box& Band::addBox(const QRectF& geometry) { return add(std::make_unique<Box>(geometry)); }

SubReport& Band::addSubReport(const QRectF& geometry) { return add(std::make_unique<SubReport>(geometry, textFont_)); }

void Band::remove(const Element& element)
{
    // Matched by address; the element is destroyed here, so references to it end with this call.
    std::erase_if(elements_, [&](const std::unique_ptr<Element>& e) { return e.get() == &element; });
}

std::optional<Fragment> Band::render(RenderContext& context)
{
    if (beforePrint)
        beforePrint(*this);
    if (!visible_)
        return std::nullopt;

    std::vector<Element*> shown;
    for (const auto& e : elements_)
        if (e->isVisible())
            shown.push_back(e.get());
    // Stable, so elements with equal tops keep the order they were added in, which is also the
    // order of their items in the fragment.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Element* a, const Element* b) { return a->geometry().top() < b->geometry().top(); });

    std::vector<Laid> laid;
    std::vector<Movement> movements;
    for (Element* element : shown) {
        const QRectF& g = element->geometry();
        // Stays unset until something above matches, so that a negative movement is not lost
        // against a starting zero. A text at top 0, designed 20 high and rendered 50 high, gives a
        // delta of 30: an element at top 25 goes to 55, one at top 10 stays.
        std::optional<qreal> shift;
        for (const Movement& m : movements)
            if (m.designBottom <= g.top() + kTolerance)
                shift = std::max(shift.value_or(m.delta), m.delta);
        Fragment fragment = element->render(context);
        // The element's own shift is part of its delta, so movements add up down a chain of
        // stretching elements.
        if (element->hasVariableHeight())
            movements.push_back({g.bottom(), shift.value_or(0) + fragment.height - g.height()});
        laid.push_back({element, std::move(fragment), shift.value_or(0)});
    }

    // The band's bottom moves with the furthest moving element, and holds every element.
    Fragment out;
    out.height = height_;
    if (!movements.empty())
        out.height += std::max_element(movements.begin(), movements.end(), [](const Movement& a, const Movement& b) {
                          return a.delta < b.delta;
                      })->delta;
    for (Laid& l : laid) {
        const QPointF at(l.element->geometry().left(), l.element->geometry().top() + l.shift);
        // Fragment::add takes over the items only, so the height is kept up to date here.
        out.height = std::max(out.height, at.y() + l.fragment.height);
        out.add(std::move(l.fragment), at);
    }
    return out;
}

}  // namespace report
