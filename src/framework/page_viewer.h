#pragma once

#include "platform/report/document.h"

#include <QScrollArea>
#include <optional>

class QPrinter;

// Shows a rendered report one page at a time, on a grey surround, zoomed to the page width, to
// the whole page or to a percentage; scrolls inside the page with its scroll bars.
class PageViewer : public QScrollArea {
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Percentage };

    explicit PageViewer(QWidget* parent = nullptr);

    void setDocument(report::Document document);
    bool hasDocument() const { return document_.has_value(); }
    // Only while it has one.
    const report::Document& document() const { return *document_; }

    int pageCount() const { return document_ ? document_->pageCount() : 0; }
    // From 1; 0 without a document.
    int currentPage() const { return page_ + 1; }
    // Clamped to the document's pages; the scroll position stays.
    void setCurrentPage(int page);

    void setZoom(Zoom zoom, int percent = 100);
    // Screen pixels per report unit.
    qreal scale() const;

    // The document, or the page range chosen on the printer.
    void print(QPrinter& printer) const;

signals:
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Canvas;

    void updateCanvas();

    std::optional<report::Document> document_;
    int page_ = -1;
    Zoom zoom_ = Zoom::PageWidth;
    int percent_ = 100;
    Canvas* canvas_;
};
