#pragma once

// Workbook streams put together record by record, for reading what the writer never writes
// and for damaged files.

#include "platform/spreadsheet/biff_records.h"

#include <QByteArray>

namespace spreadsheettest {

using spreadsheet::biff::Body;

QByteArray record(std::uint16_t type, const Body& body);
QByteArray record(std::uint16_t type, const QByteArray& body);

// An XF record with the given number format (font 0, the rest zero).
QByteArray xfRecord(std::uint16_t numberFormat);

// A workbook stream: the globals' BOF, globalRecords, one worksheet entry, EOF; then the
// worksheet's BOF, sheetRecords and EOF.
QByteArray workbookStream(const QByteArray& globalRecords, const QByteArray& sheetRecords);

// The stream in a compound document, as a file.
QByteArray xlsFile(const QByteArray& stream, const char* streamName = "Workbook");

}  // namespace spreadsheettest
