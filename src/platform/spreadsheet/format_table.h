#pragma once

// The writer's fonts, number formats and cell formats (XF records): each distinct CellFormat
// used gets one cell format, after the fifteen style formats and the default cell format every
// BIFF8 workbook starts with.

#include "cell_format.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace spreadsheet {

// The cell format of cells without one of their own.
constexpr std::uint16_t kDefaultCellXf = 15;

class FormatTable {
public:
    // The XF index of a format, adding it on first use; throws for an unusable number format.
    std::uint16_t xfOf(const CellFormat& format);

    // FONT, FORMAT, XF and STYLE records, in the order the globals need them.
    QByteArray records() const;

private:
    struct CellXf {
        bool bold;
        std::uint16_t numberFormat;
    };
    std::uint16_t numberFormatOf(const QString& code);

    std::vector<CellFormat> formats_;
    std::vector<CellXf> xfs_;
    QStringList customFormats_;
};

}  // namespace spreadsheet
