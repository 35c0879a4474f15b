#pragma once

#include "calculation.h"
#include "fragment.h"
#include "system_data.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace report {

class Box;
class DataText;
class Element;
class Image;
class Label;
class Line;
class SubReport;
struct RenderContext;

// A horizontal strip of a report printed as a whole: the title, a page header, the detail of
// each row, a group footer... Its elements are placed in units relative to its top-left
// corner; it is as wide as the page inside the margins. A band without elements prints nothing.
//
// Elements whose height follows their content (stretching texts, sub-reports) push down every
// element below their design bottom by the height they gain (or lose), and the band with them.
class Band {
public:
    // New text elements start with `*textFont`, the font of the report at the time.
    explicit Band(const QFont* textFont);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    qreal height() const { return height_; }
    void setHeight(qreal units) { height_ = units; }

    // A hidden band prints nothing; its before-print hook still runs and may show it again.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    Label& addLabel(const QString& text, const QRectF& geometry);
    DataText& addDataText(const QString& fieldName, const QRectF& geometry);
    SystemData& addSystemData(SystemData::Kind kind, const QRectF& geometry);
    Calculation& addCalculation(Calculation::Function function, const QString& fieldName, const QRectF& geometry);
    Image& addImage(const QImage& image, const QRectF& geometry);
    Line& addLine(const QLineF& line);
    Box& addBox(const QRectF& geometry);
    SubReport& addSubReport(const QRectF& geometry);
    template <class E>
    E& add(std::unique_ptr<E> element)
    {
        E& added = *element;
        elements_.push_back(std::move(element));
        return added;
    }
    void remove(const Element& element);

    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

    // Runs each time the band's turn comes, before it is laid out: it may change texts and
    // geometry, or hide the band or some of its elements.
    std::function<void(Band&)> beforePrint;

    // Runs the hook and lays the band out for the current row; nothing when it is hidden.
    std::optional<Fragment> render(RenderContext& context);

private:
    const QFont* textFont_;
    qreal height_ = 0;
    bool visible_ = true;
    std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace report
