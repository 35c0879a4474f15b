/*
 * Turns the records of one worksheet substream into entries of a Sheet's cell map. A loop takes
 * one record at a time and hands it to a dispatcher, which decodes position and value and stores
 * the cell. Numbers also look up their cell format to learn whether they show dates, so the
 * workbook's global records must have been read first. A formula with a text result spans two
 * records, and the cell's position is kept between them.
 */
#include "sheet_reader.h"

#include "biff_reading.h"
#include "biff_records.h"
#include "platform/translation.h"

#include <cstring>
#include <optional>

namespace spreadsheet {

using namespace biff;

namespace {

// A number packed in 32 bits: an integer or the high half of a double, possibly times 100.
double decodeRk(std::uint32_t rk)
{
    // Bit 1 picks an integer, bit 0 a division by 100. 0x134B has both set: 4939 >> 2 is 1234,
    // giving 12.34. The shift works on a signed value so that negatives keep their sign:
    // 0xFFFFFFFE gives -1.
    double value;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        // The upper 30 bits are the top of a double whose remaining bits are zero: 0x3FF00000
        // gives 1.0.
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

class SheetCells {
public:
    SheetCells(const CellContext& context, Sheet& sheet) : context_(context), sheet_(sheet) {}

    void read(RecordStream& records)
    {
        const RecordView bof = records.next();
        RecordCursor header(bof.body);
        // The two u16 reads rely on || going left to right: the version comes first in the body,
        // then the substream kind.
        if (bof.type != Bof || header.u16() != kBiff8 || header.u16() != kWorksheetStream)
            throwCorrupt(Plataforma::tr("a folha \"%1\" não começa onde o índice diz").arg(sheet_.name));
        // Charts and other objects keep substreams of their own inside the worksheet's.
        for (int depth = 1; depth > 0;) {
            const RecordView record = records.next();
            if (record.type == Bof)
                ++depth;
            else if (record.type == Eof)
                --depth;
            else if (depth == 1)
                readRecord(record, records);
        }
    }

private:
    // Called just for records at depth 1, so the cells of an embedded chart do not land in the
    // sheet. Record types without a case are passed over.
    void readRecord(const RecordView& record, RecordStream& records)
    {
        RecordCursor in(record.body);
        switch (record.type) {
        case Number: {
            const auto [row, column, xf] = position(in);
            putNumber(row, column, xf, in.f64());
            break;
        }
        case Rk: {
            const auto [row, column, xf] = position(in);
            putNumber(row, column, xf, decodeRk(in.u32()));
            break;
        }
        case MulRk: {
            const int row = in.u16();
            const int first = in.u16();
            // Six bytes hold the row and the first and last columns, then each cell takes six more
            // (XF index and packed number): a 24-byte body has (24 - 6) / 6 = 3 cells.
            const qsizetype count = (record.body.size() - 6) / 6;
            for (qsizetype i = 0; i < count; ++i) {
                const int xf = in.u16();
                putNumber(row, first + static_cast<int>(i), xf, decodeRk(in.u32()));
            }
            break;
        }
        case LabelSst: {
            const auto [row, column, xf] = position(in);
            const std::uint32_t index = in.u32();
            if (index >= static_cast<std::uint32_t>(context_.sharedStrings.size()))
                throwCorrupt(Plataforma::tr("o texto %1 não existe na tabela de textos").arg(index));
            put(row, column, context_.sharedStrings[index]);
            break;
        }
        case Label:
        case RString: {
            const auto [row, column, xf] = position(in);
            // The text may run on into CONTINUE records, so they are attached before it is read.
            in.takeContinues(records);
            put(row, column, in.string16());
            break;
        }
        case BoolErr: {
            const auto [row, column, xf] = position(in);
            const std::uint8_t value = in.u8();
            // The second byte tells an error code from a boolean.
            if (in.u8())
                put(row, column, CellError{value});
            else
                put(row, column, value != 0);
            break;
        }
        case Formula:
            readFormula(in);
            break;
        case String:
            // Without a formula waiting for it, the text has no cell to go to and is dropped.
            if (pendingString_) {
                in.takeContinues(records);
                put(pendingString_->row, pendingString_->column, in.string16());
                pendingString_.reset();
            }
            break;
        default:
            break;
        }
    }

    // A formula's last computed value: a double, or (when its top two bytes are 0xFFFF) a
    // kind in its first byte: a text in the STRING record that follows, a boolean, an error
    // code or an empty text.
    void readFormula(RecordCursor& in)
    {
        const auto [row, column, xf] = position(in);
        const std::uint32_t low = in.u32();
        const std::uint32_t high = in.u32();
        // A double with these top bits is a NaN, so no finite result is mistaken for a marker.
        if ((high >> 16) != 0xFFFF) {
            const std::uint64_t bits = (static_cast<std::uint64_t>(high) << 32) | low;
            double value;
            std::memcpy(&value, &bits, sizeof value);
            putNumber(row, column, xf, value);
            return;
        }
        // The third byte carries the boolean or the error code: low = 0x00010001 is kind 1 with
        // value 1, so true.
        const auto small = static_cast<std::uint8_t>(low >> 16);
        switch (low & 0xFF) {
        case 0:
            // Nothing is stored yet: the cell appears in the sheet when its STRING record comes.
            pendingString_ = CellPosition{row, column};
            break;
        case 1:
            put(row, column, small != 0);
            break;
        case 2:
            put(row, column, CellError{small});
            break;
        case 3:
            put(row, column, QString());
            break;
        default:
            break;
        }
    }

    struct Position {
        int row;
        int column;
        int xf;
    };
    static Position position(RecordCursor& in)
    {
        const int row = in.u16();
        const int column = in.u16();
        return {row, column, in.u16()};
    }

    void put(int row, int column, Value value, bool dateFormat = false)
    {
        // A later record for the same position replaces the earlier cell.
        sheet_.cells[{row, column}] = Cell{std::move(value), dateFormat};
    }

    void putNumber(int row, int column, int xf, double value)
    {
        // An XF index past the end of the table makes a plain number instead of failing.
        const bool date = xf < static_cast<int>(context_.dateXf.size()) && context_.dateXf[xf];
        put(row, column, value, date);
    }

    const CellContext& context_;
    Sheet& sheet_;
    std::optional<CellPosition> pendingString_;
};

}  // namespace

qsizetype readSheetCells(QByteArrayView stream, qsizetype offset, const CellContext& context, Sheet& sheet)
{
    RecordStream records(stream, offset);
    SheetCells(context, sheet).read(records);
    return records.position();
}

}  // namespace spreadsheet
