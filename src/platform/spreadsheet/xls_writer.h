#pragma once

// Writes an Excel 97-2003 workbook (.xls): BIFF8 records in an OLE2 compound document, one or
// more worksheets of text, number and date cells (cells never set stay empty), with bold text,
// number formats and column widths. Dates are day serials with a date format, so spreadsheet
// programs show them as dates.
//
//   spreadsheet::XlsWriter book;
//   spreadsheet::SheetWriter& sheet = book.addSheet("Cotação");
//   sheet.setText(0, 0, "Material", {.bold = true, .numberFormat = {}});
//   sheet.setNumber(1, 1, 1234.56, {.numberFormat = "#,##0.00"});
//   sheet.setDate(1, 2, QDate(2026, 12, 15));
//   book.save(path);
//
// Values outside what the format holds (a cell past row 65,536 or column 256, a text over
// 32,767 characters, a number that is not finite, a date before 1900, a bad sheet name) throw
// platform::Error when they are set.

#include "cell_format.h"
#include "format_table.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace spreadsheet {

class SharedStrings;

class SheetWriter {
public:
    const QString& name() const { return name_; }

    // Rows and columns count from 0. Setting a cell again replaces it.
    void setText(int row, int column, const QString& text, const CellFormat& format = {});
    void setNumber(int row, int column, double value, const CellFormat& format = {});
    void setDate(int row, int column, QDate date, CellFormat format = {});
    // Width in characters of the default font's digits.
    void setColumnWidth(int column, double characters);

private:
    friend class XlsWriter;
    SheetWriter(QString name, FormatTable& formats) : name_(std::move(name)), formats_(formats) {}
    void put(int row, int column, std::variant<QString, double> value, const CellFormat& format);
    // The worksheet substream; its texts go into the shared string table.
    QByteArray stream(SharedStrings& strings, bool active) const;

    struct Entry {
        std::variant<QString, double> value;
        std::uint16_t xf;
    };
    QString name_;
    FormatTable& formats_;
    std::map<std::pair<int, int>, Entry> cells_;
    std::map<int, double> widths_;
};

class XlsWriter {
public:
    XlsWriter() = default;
    XlsWriter(const XlsWriter&) = delete;
    XlsWriter& operator=(const XlsWriter&) = delete;

    // A new worksheet after the others. Names are 1 to 31 characters, none of : \ / ? * [ ],
    // not beginning or ending with an apostrophe, different from the others regardless of case.
    SheetWriter& addSheet(const QString& name);

    // The whole file.
    QByteArray toBytes() const;
    // Writes the file to path, replacing it only once it is complete.
    void save(const QString& path) const;

private:
    QByteArray workbookStream() const;

    FormatTable formats_;
    std::vector<std::unique_ptr<SheetWriter>> sheets_;
};

}  // namespace spreadsheet
