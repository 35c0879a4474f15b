/*
 * Reads an .xls file into a Workbook in two steps. The first goes through the global records up to
 * their EOF and gathers the sheet index, the shared strings, the date system and which cell
 * formats show dates. The second visits the worksheets at the offsets from that index and fills in
 * their cells with what the first step gathered.
 */
#include "xls_reader.h"

#include "biff_reading.h"
#include "biff_records.h"
#include "number_formats.h"
#include "ole_container.h"
#include "platform/errors.h"
#include "platform/translation.h"
#include "shared_strings.h"
#include "sheet_reader.h"

#include <QFile>
#include <QHash>
#include <numeric>

namespace spreadsheet {

using namespace biff;

namespace {

constexpr std::uint8_t kWorksheetKind = 0;

struct SheetEntry {
    QString name;
    qsizetype offset;
};

// The global records: sheets, number formats, cell formats, shared strings, date system.
class Globals {
public:
    void read(RecordStream& records)
    {
        const RecordView first = records.next();
        RecordCursor bof(first.body);
        if (first.type != Bof || bof.u16() != kBiff8 || bof.u16() != kGlobalsStream)
            throw platform::Error(Plataforma::tr("A planilha não está no formato do Excel 97-2003 (BIFF8)."));
        for (RecordView record = records.next(); record.type != Eof; record = records.next()) {
            RecordCursor in(record.body);
            switch (record.type) {
            case BoundSheet: {
                const qsizetype offset = in.u32();
                // Read past but not used: a hidden sheet is listed like a visible one.
                in.u8();  // visibility
                const std::uint8_t kind = in.u8();
                const QString name = in.string8();
                // Other kinds of sheet are left out here, so they do not appear in the workbook at
                // all.
                if (kind == kWorksheetKind)
                    sheets.push_back({name, offset});
                break;
            }
            case Format: {
                const int index = in.u16();
                formats_.insert(index, in.string16());
                break;
            }
            case Xf:
                in.u16();  // font
                // Style formats are kept too, so that a position in this list equals the XF index
                // the cells refer to.
                xfFormats_.push_back(in.u16());
                break;
            case Sst:
                // readSharedStrings expects the cursor to hold the CONTINUE records already.
                in.takeContinues(records);
                cells.sharedStrings = readSharedStrings(in);
                break;
            case DateMode:
                dates1904 = in.u16() != 0;
                break;
            default:
                break;
            }
        }
        // Done after the loop so that it does not matter whether a FORMAT record comes before or
        // after the XF that names it.
        for (int format : xfFormats_) {
            const auto code = formats_.constFind(format);
            // A code from the file wins over the built-in meaning of the same index. Without one,
            // index 14 counts as a date and index 0 does not.
            cells.dateXf.push_back(code != formats_.cend() ? isDateFormatCode(*code) : isBuiltInDateFormat(format));
        }
    }

    std::vector<SheetEntry> sheets;
    CellContext cells;
    bool dates1904 = false;

private:
    QHash<int, QString> formats_;
    std::vector<int> xfFormats_;
};

}  // namespace

Workbook readXls(const QByteArray& file)
{
    // The stream's name does not settle the version: Globals::read checks that in the BOF record.
    const QByteArray stream = readCompoundStream(file, {QStringLiteral("Workbook"), QStringLiteral("Book")});
    RecordStream records(stream);
    Globals globals;
    globals.read(records);
    Workbook book;
    book.dates1904 = globals.dates1904;
    book.sheets.resize(globals.sheets.size());
    // Each substream is read once: sheets that overlap each other or the globals are refused,
    // so a damaged index cannot make the reader walk the same records again and again.
    std::vector<std::size_t> byOffset(globals.sheets.size());
    // Indexes are sorted, not the sheets, so the workbook keeps its own sheet order. With offsets
    // 900 and 500 the order is 1, 0: the second sheet is read first and still lands in
    // book.sheets[1].
    std::iota(byOffset.begin(), byOffset.end(), 0);
    std::stable_sort(byOffset.begin(), byOffset.end(),
                     [&](std::size_t a, std::size_t b) { return globals.sheets[a].offset < globals.sheets[b].offset; });
    // The first sheet may start no earlier than the end of the globals, and each later one no
    // earlier than the end of the sheet read before it.
    qsizetype end = records.position();
    for (std::size_t i : byOffset) {
        const SheetEntry& entry = globals.sheets[i];
        if (entry.offset < end)
            throwCorrupt(Plataforma::tr("a folha \"%1\" sobrepõe outra parte do arquivo").arg(entry.name));
        book.sheets[i].name = entry.name;
        end = readSheetCells(stream, entry.offset, globals.cells, book.sheets[i]);
    }
    return book;
}

Workbook readXlsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(Plataforma::tr("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    return readXls(file.readAll());
}

}  // namespace spreadsheet
