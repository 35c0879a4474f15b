#pragma once

// The cells of one worksheet substream (used by the workbook reader).

#include "workbook.h"

#include <QByteArrayView>
#include <QStringList>
#include <vector>

namespace spreadsheet {

// What the workbook's global records tell about its cells.
struct CellContext {
    QStringList sharedStrings;
    std::vector<bool> dateXf;  // by cell format (XF) index: its number format shows dates
};

// Reads the cells of the worksheet whose BOF record starts at offset in the workbook stream;
// returns where its substream ends.
qsizetype readSheetCells(QByteArrayView stream, qsizetype offset, const CellContext& context, Sheet& sheet);

}  // namespace spreadsheet
