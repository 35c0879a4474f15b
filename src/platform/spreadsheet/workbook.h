#pragma once

// A workbook as the reader gives it back: its worksheets with their cells.

#include <QDateTime>
#include <QString>
#include <compare>
#include <cstdint>
#include <map>
#include <variant>
#include <vector>

namespace spreadsheet {

// An error value such as #DIV/0! (0x07) or #N/A (0x2A), by its code.
struct CellError {
    std::uint8_t code = 0;
    bool operator==(const CellError&) const = default;
};

using Value = std::variant<QString, double, bool, CellError>;

struct Cell {
    Value value;
    bool dateFormat = false;  // a number whose format shows it as a date or a time
};

struct CellPosition {
    int row = 0;
    int column = 0;
    auto operator<=>(const CellPosition&) const = default;
};

struct Sheet {
    QString name;
    std::map<CellPosition, Cell> cells;  // only the cells that hold a value, by row, then column

    const Cell* cell(int row, int column) const;
};

struct Workbook {
    std::vector<Sheet> sheets;
    bool dates1904 = false;  // serials count from 1904-01-01 instead of 1900-01-01

    // The date and time of a number cell (as its serial reads in this workbook's date system);
    // invalid for any other cell or a serial that is no date.
    QDateTime dateTime(const Cell& cell) const;
};

}  // namespace spreadsheet
