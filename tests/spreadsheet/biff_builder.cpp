/*
 * Assembles BIFF records into a workbook stream and wraps that stream in a compound document under
 * a chosen name. Records are concatenated in reading order, globals before worksheet, with
 * contents taken as given.
 */
#include "biff_builder.h"

#include "platform/spreadsheet/ole_container.h"

#include <QtEndian>

namespace spreadsheettest {

using namespace spreadsheet::biff;

QByteArray record(std::uint16_t type, const Body& body) { return record(type, body.data()); }

QByteArray record(std::uint16_t type, const QByteArray& body)
{
    QByteArray out;
    appendRecord(out, type, body);
    return out;
}

QByteArray xfRecord(std::uint16_t numberFormat)
{
    return record(Xf, Body().u16(0).u16(numberFormat).bytes(QByteArray(16, '\0')));
}

QByteArray workbookStream(const QByteArray& globalRecords, const QByteArray& sheetRecords)
{
    QByteArray globals;
    appendBof(globals, kGlobalsStream);
    globals += globalRecords;
    // The worksheet's offset is unknown until EOF closes the globals, so the entry goes in with 0
    // and its first body field, just past the record header, is patched below.
    const qsizetype offsetField = globals.size() + kHeaderSize;
    globals += record(BoundSheet, Body().u32(0).u8(0).u8(0).string8(QStringLiteral("Folha")));
    globals += record(Eof, QByteArray());
    qToLittleEndian(static_cast<std::uint32_t>(globals.size()), globals.data() + offsetField);
    QByteArray sheet;
    appendBof(sheet, kWorksheetStream);
    return globals + sheet + sheetRecords + record(Eof, QByteArray());
}

QByteArray xlsFile(const QByteArray& stream, const char* streamName)
{
    return spreadsheet::writeCompoundDocument(streamName, stream);
}

}  // namespace spreadsheettest
