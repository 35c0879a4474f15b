#pragma once

class QPrinter;

namespace report {

class Document;

// Prints the document, or the page range chosen on the printer, each page at full size from
// the paper's corner. Throws platform::Error when the printer cannot start.
void print(const Document& document, QPrinter& printer);

}  // namespace report
