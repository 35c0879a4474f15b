#pragma once

#include "document.h"

#include <QPrinter>
#include <QWidget>

class QPrintPreviewWidget;

namespace report {

// Shows a rendered document page by page; view() zooms, turns pages and prints it.
class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit PreviewWidget(Document document, QWidget* parent = nullptr);

    const Document& document() const { return document_; }
    QPrintPreviewWidget& view() const { return *view_; }
    // The printer the view prints on (choose it with a print dialog).
    QPrinter& printer() { return printer_; }

private:
    Document document_;
    QPrinter printer_;
    QPrintPreviewWidget* view_;
};

}  // namespace report
