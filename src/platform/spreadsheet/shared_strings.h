#pragma once

// The workbook's shared string table: every text cell names its string by index in it.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace spreadsheet {

namespace biff {
class RecordCursor;
}

// Collects the texts of the cells while the sheets are written.
class SharedStrings {
public:
    // The index of text in the table, adding it on first use.
    std::uint32_t add(const QString& text);

    // The SST record (with the CONTINUE records a big table needs) and the EXTSST record that
    // indexes it, for a table starting at streamOffset in the workbook stream.
    QByteArray records(qint64 streamOffset) const;

private:
    QStringList strings_;
    QHash<QString, std::uint32_t> index_;
    std::uint32_t references_ = 0;
};

// The strings of an SST record whose CONTINUE records the cursor already holds.
QStringList readSharedStrings(biff::RecordCursor& sst);

}  // namespace spreadsheet
