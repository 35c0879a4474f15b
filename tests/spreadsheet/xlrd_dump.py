"""Prints what xlrd reads in an .xls file as JSON: per sheet its name, its non-empty cells
(type, value, bold, number format) and its column widths. Dates come as YYYY-MM-DD."""
import json
import sys

import xlrd

KINDS = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_DATE: "date",
         xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error", xlrd.XL_CELL_BLANK: "blank"}


def cell_json(book, sheet, row, column):
    cell = sheet.cell(row, column)
    value = cell.value
    if cell.ctype == xlrd.XL_CELL_DATE:
        value = "%04d-%02d-%02d" % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
    xf = book.xf_list[cell.xf_index]
    font = book.font_list[xf.font_index]
    return {"row": row, "column": column, "type": KINDS[cell.ctype], "value": value,
            "bold": bool(font.bold) and font.weight == 700,
            "format": book.format_map[xf.format_key].format_str}


def main(path):
    book = xlrd.open_workbook(path, formatting_info=True, ragged_rows=True)
    sheets = []
    for sheet in book.sheets():
        cells = [cell_json(book, sheet, r, c)
                 for r in range(sheet.nrows) for c in range(sheet.row_len(r))
                 if sheet.cell_type(r, c) != xlrd.XL_CELL_EMPTY]
        widths = {str(c): info.width for c, info in sheet.colinfo_map.items()}
        sheets.append({"name": sheet.name, "cells": cells, "widths": widths})
    json.dump(sheets, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
