"""Writes with xlwt (another program's BIFF8 writer) the workbook that xlwt_file_test.cpp
expects: packed and plain numbers, booleans, an error, a date, a styled blank, accented and
two-byte texts, and a second sheet with enough strings for CONTINUE records."""
import datetime
import sys

import xlwt


def main(path):
    book = xlwt.Workbook(encoding="utf-8")
    bold = xlwt.easyxf("font: bold on")
    date = xlwt.easyxf(num_format_str="dd/mm/yyyy")
    money = xlwt.easyxf(num_format_str="#,##0.00")
    sheet = book.add_sheet("Cotação")
    sheet.write(0, 0, "Ação", bold)
    sheet.write(0, 1, 42)
    sheet.write(0, 2, 1234.56, money)
    sheet.write(0, 3, -17.5)
    sheet.write(0, 4, 1e15)
    sheet.write(0, 5, True)
    sheet.write(0, 6, datetime.date(2026, 12, 15), date)
    sheet.write(0, 7, 0.1)
    sheet.write(1, 0, "Ω € “aspas”")
    sheet.write(1, 1, -7)
    sheet.write(1, 2, 0.015)
    sheet.write(1, 3, False)
    sheet.write(2, 0, "", bold)  # a styled blank: no value
    sheet.row(3).set_cell_error(0, "#DIV/0!")
    items = book.add_sheet("Itens")
    for row in range(3000):
        items.write(row, 0, "Descrição %04d – peça" % row)
    book.save(path)


if __name__ == "__main__":
    main(sys.argv[1])
