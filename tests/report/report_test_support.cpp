/*
 * Shared tools for the report tests: they build data and a standard listing, then turn what was
 * rendered or exported into plain texts that can be compared. Rendered pages are flattened by
 * printedTexts(), on which the per-page and whole-document lists rest, so all of them keep print
 * order. Exported files go through the command-line programs pdftotext and pdfinfo, which must be
 * installed where the tests run. The fixture's methods fill the table item and open queries over
 * it, and the listing expects that table's fields in its data source.
 */
#include "report_test_support.h"

#include "platform/report/data_text.h"
#include "platform/report/label.h"

#include <QProcess>

namespace reporttest {

namespace {

// Runs a program to its end, waiting at most 30 seconds, and returns only its standard output. A
// program that cannot start yields an empty string, which the tests see as missing text.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Walks the pages in order and keeps only the text items, passing over lines and pictures.
// Positions and texts are copied, so the result may outlive the document, even a temporary one.
std::vector<PrintedText> printedTexts(const report::Document& document)
{
    std::vector<PrintedText> out;
    for (int p = 0; p < document.pageCount(); ++p)
        for (const report::PageItem& item : document.page(p).items)
            if (const auto* text = std::get_if<report::TextItem>(&item))
                out.push_back({p, text->rect, text->text});
    return out;
}

// Filters the whole document's texts, so a page number out of range gives an empty list.
QStringList pageTexts(const report::Document& document, int page)
{
    QStringList out;
    for (const PrintedText& t : printedTexts(document))
        if (t.page == page)
            out << t.text;
    return out;
}

QStringList allTexts(const report::Document& document)
{
    QStringList out;
    for (const PrintedText& t : printedTexts(document))
        out << t.text;
    return out;
}

// The pointer leads to an item inside the document, so the document must outlive it. Only a text
// equal in full matches, not a part of one.
const report::TextItem* findText(const report::Document& document, int page, const QString& text)
{
    for (const report::PageItem& item : document.page(page).items)
        if (const auto* t = std::get_if<report::TextItem>(&item); t && t->text == text)
            return t;
    return nullptr;
}

void buildItemListing(report::Report& r)
{
    r.title().setHeight(30);
    r.title().addLabel("Relação de Itens", QRectF(0, 0, 400, 20)).setFontSize(12);
    // One entry describes both the caption and the value below it, so the two share left edge,
    // width and alignment.
    struct Column {
        const char* caption;
        const char* field;
        qreal left, width;
        Qt::Alignment alignment;
        const char* format;
    };
    const Column columns[] = {{"Código", "id", 0, 60, Qt::AlignRight, ""},
                              {"Nome", "nome", 80, 200, Qt::AlignLeft, ""},
                              {"Preço", "preco", 300, 100, Qt::AlignRight, ",0.00"}};
    r.columnHeader().setHeight(18);
    r.detail().setHeight(16);
    for (const Column& c : columns) {
        report::Label& caption = r.columnHeader().addLabel(c.caption, QRectF(c.left, 0, c.width, 16));
        caption.setBold(true);
        caption.setAlignment(c.alignment);
        report::DataText& value = r.detail().addDataText(c.field, QRectF(c.left, 0, c.width, 16));
        value.setAlignment(c.alignment);
        value.setDisplayFormat(c.format);
    }
    r.pageFooter().setHeight(20);
    // The line takes the page width as it is now, so an orientation must be set before this
    // function is called.
    r.pageFooter().addLine(QLineF(0, 0, r.pageWidth(), 0));
    // The foot is four separate texts, and tests rely on their being the last four of each page,
    // in this order.
    r.pageFooter().addLabel("Pag.:", QRectF(600, 4, 30, 14));
    r.pageFooter().addSystemData(report::SystemData::Kind::PageNumber, QRectF(630, 4, 20, 14));
    r.pageFooter().addLabel("/", QRectF(650, 4, 10, 14));
    r.pageFooter().addSystemData(report::SystemData::Kind::PageCount, QRectF(660, 4, 20, 14));
}

QString pdfText(const QString& fileName, const QStringList& options)
{
    // The final "-" sends the text to standard output, where run() reads it, instead of to a file.
    return run(QStringLiteral("pdftotext"), options + QStringList{QStringLiteral("-layout"), fileName, QStringLiteral("-")});
}

QString pdfInfo(const QString& fileName) { return run(QStringLiteral("pdfinfo"), {fileName}); }

void ReportTest::createItems(int count)
{
    exec("create temp table item (id numeric primary key, nome varchar(40), grupo varchar(5), preco numeric(15,2))");
    // The division is between integers, so the letter changes after each tenth row: g = 10 gives
    // 65 + 0, A, and g = 11 gives 65 + 1, B.
    exec(QStringLiteral("insert into item select g, 'Item ' || g, chr(65 + (g - 1) / 10), g * 1234.56 "
                        "from generate_series(1, %1) g")
             .arg(count));
}

// The caller owns the query, which comes back already open. A report is handed only its raw
// pointer, so the query must be kept until rendering is over.
std::unique_ptr<db::Query> ReportTest::open(const QString& sql)
{
    auto query = std::make_unique<db::Query>();
    query->setSqlText(sql);
    query->open();
    return query;
}

}  // namespace reporttest
