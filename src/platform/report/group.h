#pragma once

#include "band.h"

namespace report {

// Rows with the same value of a key field, with a header printed before them and a footer
// after them. Groups nest in the order they are added to the report (the first is outermost).
class Group {
public:
    Group(const QString& keyField, const QFont* textFont) : keyField_(keyField), header_(textFont), footer_(textFont) {}

    const QString& keyField() const { return keyField_; }
    Band& header() { return header_; }
    Band& footer() { return footer_; }

    // Each group starts on a new page, unless the page holds nothing yet but its headers.
    bool startsNewPage() const { return startsNewPage_; }
    void setStartsNewPage(bool on) { startsNewPage_ = on; }

private:
    QString keyField_;
    Band header_;
    Band footer_;
    bool startsNewPage_ = false;
};

}  // namespace report
