#pragma once

// The OLE2 compound document that holds a workbook's stream.

#include <QByteArray>
#include <QStringList>

namespace spreadsheet {

// A compound document holding one stream named streamName with the given data. Streams under
// 4,096 bytes go into the document's mini-stream, as the format requires.
QByteArray writeCompoundDocument(const char* streamName, const QByteArray& data);

// The data of the first stream found among streamNames at the top of a compound document.
// Throws platform::Error when the bytes are not a compound document or hold none of them.
QByteArray readCompoundStream(const QByteArray& document, const QStringList& streamNames);

}  // namespace spreadsheet
