/*
 * Shows the document in a QPrintPreviewWidget whose pages are painted by print(), the same
 * function that drives a printer.
 */
#include "preview_widget.h"

#include "printing.h"

#include <QPrintPreviewWidget>
#include <QVBoxLayout>

namespace report {

// view_ is given printer_'s address, so printer_ has to stay declared before it.
PreviewWidget::PreviewWidget(Document document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)), view_(new QPrintPreviewWidget(&printer_, this))
{
    printer_.setPageLayout(document_.pageLayout());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { print(document_, *printer); });
}

}  // namespace report
