/*
 * Keeps the cells of each worksheet in memory and turns them into BIFF8 records when the file is
 * asked for. The cell setters check their value and store it through put, which also turns the
 * format into an index in the table that the workbook shares with its sheets. workbookStream
 * encodes the sheets first, because that fills the shared string table, then writes the globals
 * that carry the table and the place where each sheet starts. The sheets hold a reference to the
 * workbook's format table, so none may be used after the workbook is gone.
 */
#include "xls_writer.h"

#include "biff_records.h"
#include "excel_date.h"
#include "number_formats.h"
#include "ole_container.h"
#include "platform/errors.h"
#include "platform/translation.h"
#include "shared_strings.h"

#include <QSaveFile>
#include <QtEndian>
#include <cmath>

namespace spreadsheet {

using namespace biff;

namespace {

constexpr int kMaxSheetName = 31;
constexpr std::uint16_t kUnicodeCodePage = 1200;
constexpr std::uint16_t kSheetWindow = 0x00B6;  // grid, headers, zeros, outline symbols
constexpr std::uint16_t kActiveWindow = 0x0600; // selected and shown
constexpr std::uint32_t kAutomaticGridColour = 0x40;

// Besides the rules given in the header, control characters (below 0x20) are refused. The length
// counts UTF-16 units, so a character outside the basic plane takes two of the 31.
bool validSheetName(const QString& name)
{
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    if (name.isEmpty() || name.size() > kMaxSheetName || name.startsWith(u'\'') || name.endsWith(u'\''))
        return false;
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

QByteArray window1()
{
    // Position and size of the window in twips, scroll bars and tabs shown, first sheet active.
    return Body().u16(0).u16(0).u16(0x3840).u16(0x2580).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).data();
}

}  // namespace

void SheetWriter::setText(int row, int column, const QString& text, const CellFormat& format)
{
    if (text.size() > kMaxTextLength)
        throw platform::Error(Plataforma::tr("Texto longo demais para uma célula de planilha: %1 caracteres (o máximo é %2).")
                                  .arg(text.size())
                                  .arg(kMaxTextLength));
    put(row, column, text, format);
}

void SheetWriter::setNumber(int row, int column, double value, const CellFormat& format)
{
    if (!std::isfinite(value))
        throw platform::Error(Plataforma::tr("Número inválido para uma planilha: %1.").arg(value));
    put(row, column, value, format);
}

void SheetWriter::setDate(int row, int column, QDate date, CellFormat format)
{
    // The cell stores a plain number, and only its format makes it show as a date. That is why
    // format arrives by value: an empty number format is filled in here, while one given by the
    // caller is kept.
    const std::optional<double> serial = serialOf(date);
    if (!serial)
        throw platform::Error(Plataforma::tr("Data fora do intervalo de uma planilha: %1.").arg(date.toString(QStringLiteral("dd/MM/yyyy"))));
    if (format.numberFormat.isEmpty())
        format.numberFormat = kDefaultDateFormat;
    put(row, column, *serial, format);
}

void SheetWriter::setColumnWidth(int column, double characters)
{
    if (column < 0 || column >= kMaxColumns)
        throw platform::Error(Plataforma::tr("Coluna fora dos limites de uma planilha: %1.").arg(column));
    // A width out of range is clamped, not refused: 300 becomes 255 and -5 becomes 0. The upper
    // limit also keeps the value within 16 bits when stream multiplies it by 256.
    widths_[column] = std::clamp(characters, 0.0, 255.0);
}

void SheetWriter::put(int row, int column, std::variant<QString, double> value, const CellFormat& format)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        throw platform::Error(
            Plataforma::tr("Célula fora dos limites de uma planilha: linha %1, coluna %2.").arg(row + 1).arg(column + 1));
    // The key is row, then column, so walking the map gives the cells row by row and from left to
    // right; stream relies on this order.
    cells_[{row, column}] = Entry{std::move(value), formats_.xfOf(format)};
}

QByteArray SheetWriter::stream(SharedStrings& strings, bool active) const
{
    QByteArray out;
    appendBof(out, kWorksheetStream);
    for (const auto& [column, width] : widths_) {
        // The record holds the width in 1/256 of a character: 10.5 becomes 2688, and the largest,
        // 255, becomes 65280.
        const auto units = static_cast<std::uint16_t>(std::lround(width * 256));
        appendRecord(out, ColInfo, Body().u16(column).u16(column).u16(units).u16(kDefaultCellXf).u16(0).u16(0));
    }
    Body dimensions;
    if (cells_.empty()) {
        dimensions.u32(0).u32(0).u16(0).u16(0);
    } else {
        // The map is sorted by row first, so its two ends give the first and last row, but the
        // column limits need a look at every cell.
        int firstColumn = kMaxColumns, lastColumn = 0;
        for (const auto& [at, entry] : cells_) {
            firstColumn = std::min(firstColumn, at.second);
            lastColumn = std::max(lastColumn, at.second);
        }
        // The upper limits are one past the last cell used: cells in rows 2 to 5 and columns 1 to
        // 3 give 2, 6, 1 and 4.
        dimensions.u32(cells_.begin()->first.first).u32(cells_.rbegin()->first.first + 1);
        dimensions.u16(firstColumn).u16(lastColumn + 1);
    }
    appendRecord(out, Dimensions, dimensions.u16(0));
    for (const auto& [at, entry] : cells_) {
        Body cell;
        cell.u16(at.first).u16(at.second).u16(entry.xf);
        // A text cell holds only the number that the shared table gives its text, so this stream
        // is valid only beside the table passed in. A number is stored in the cell itself.
        if (const auto* text = std::get_if<QString>(&entry.value))
            appendRecord(out, LabelSst, cell.u32(strings.add(*text)));
        else
            appendRecord(out, Number, cell.f64(std::get<double>(entry.value)));
    }
    Body window;
    window.u16(kSheetWindow | (active ? kActiveWindow : 0)).u16(0).u16(0).u32(kAutomaticGridColour);
    appendRecord(out, Window2, window.u16(0).u16(0).u32(0));
    appendRecord(out, Eof, QByteArray());
    return out;
}

SheetWriter& XlsWriter::addSheet(const QString& name)
{
    if (!validSheetName(name))
        throw platform::Error(Plataforma::tr("Nome de folha de planilha inválido: \"%1\".").arg(name));
    for (const auto& sheet : sheets_)
        if (sheet->name().compare(name, Qt::CaseInsensitive) == 0)
            throw platform::Error(Plataforma::tr("A planilha já tem uma folha chamada \"%1\".").arg(name));
    // Each sheet has its own heap object, so references returned earlier stay valid when the
    // vector grows. The constructor is private to this friend class, which rules out make_unique.
    sheets_.push_back(std::unique_ptr<SheetWriter>(new SheetWriter(name, formats_)));
    return *sheets_.back();
}

QByteArray XlsWriter::workbookStream() const
{
    // A new table for each call, so that asking for the bytes twice does not number the texts on
    // from the first time.
    SharedStrings strings;
    std::vector<QByteArray> sheetStreams;
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        sheetStreams.push_back(sheets_[i]->stream(strings, i == 0));

    QByteArray globals;
    appendBof(globals, kGlobalsStream);
    appendRecord(globals, CodePage, Body().u16(kUnicodeCodePage));
    appendRecord(globals, Window1, window1());
    appendRecord(globals, DateMode, Body().u16(0));
    globals += formats_.records();
    // Each sheet's entry holds the stream offset of its BOF record, known once the globals end.
    std::vector<qsizetype> offsetFields;
    for (const auto& sheet : sheets_) {
        // The offset is the first field of the record's body, just after the header. It is written
        // as 0 now and filled in below.
        offsetFields.push_back(globals.size() + kHeaderSize);
        appendRecord(globals, BoundSheet, Body().u32(0).u8(0).u8(0).string8(sheet->name()));
    }
    globals += strings.records(globals.size());
    appendRecord(globals, Eof, QByteArray());

    qsizetype offset = globals.size();
    for (std::size_t i = 0; i < sheetStreams.size(); ++i) {
        // Sheets follow the globals in order: with 1000 bytes of globals and a first sheet of 300,
        // the offsets are 1000 and 1300. The four bytes are overwritten in place, so no position
        // moves.
        qToLittleEndian(static_cast<std::uint32_t>(offset), globals.data() + offsetFields[i]);
        offset += sheetStreams[i].size();
    }
    QByteArray stream = globals;
    for (const QByteArray& sheet : sheetStreams)
        stream += sheet;
    return stream;
}

QByteArray XlsWriter::toBytes() const
{
    return writeCompoundDocument("Workbook", workbookStream());
}

void XlsWriter::save(const QString& path) const
{
    // The bytes are built before the file is opened, so an error while encoding leaves the path
    // untouched. QSaveFile replaces the old file only in commit.
    const QByteArray bytes = toBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw platform::Error(Plataforma::tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
}

}  // namespace spreadsheet
