#pragma once

#include "platform/db/query.h"
#include "platform/report/document.h"
#include "platform/report/report.h"
#include "platform/report/units.h"
#include "test_database.h"

#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

namespace reporttest {

// The default margins, in units: where bands begin on the page.
inline constexpr qreal kMargin = report::mm(10);

// A text as printed: its page (from 0), where and what.
struct PrintedText {
    int page;
    QRectF rect;
    QString text;
};

std::vector<PrintedText> printedTexts(const report::Document& document);
QStringList pageTexts(const report::Document& document, int page);
// Texts of the whole document, in print order.
QStringList allTexts(const report::Document& document);
// The first printed text equal to `text` on the page, or null.
const report::TextItem* findText(const report::Document& document, int page, const QString& text);

// The output of pdftotext (layout kept) and of pdfinfo for a PDF file.
QString pdfText(const QString& fileName, const QStringList& options = {});
QString pdfInfo(const QString& fileName);

// Over the rows of `item`: the title "Relação de Itens", the captions "Código", "Nome" and
// "Preço" (",0.00") on every page, and "Pag.:", the page number, "/" and the page count at the
// foot of each page.
void buildItemListing(report::Report& listing);

// A fixture whose table `item` has `count` rows: id 1..count, nome "Item <id>",
// preco = id * 1234.56, and a group letter every ten rows (A for 1-10, B for 11-20...).
class ReportTest : public testsupport::DatabaseTest {
protected:
    void createItems(int count);
    std::unique_ptr<db::Query> open(const QString& sql);
};

}  // namespace reporttest
