#pragma once

#include <QString>

namespace report {

class Document;

// Writes the document as a PDF file with real (searchable) text, replacing the file. Throws
// platform::Error when the file cannot be written.
void exportPdf(const Document& document, const QString& fileName);

}  // namespace report
