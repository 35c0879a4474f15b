#pragma once

// Bounds-checked reading of a BIFF8 stream: records one after another, and a cursor over one
// record's data that may go on in CONTINUE records. Whatever the bytes say, nothing is read
// outside them: a field or record running past the end throws platform::Error.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace spreadsheet::biff {

[[noreturn]] void throwCorrupt(const QString& detail);

struct RecordView {
    std::uint16_t type = 0;
    qsizetype offset = 0;  // of the record's header in the stream
    QByteArrayView body;
};

// The records of a stream, from a given offset on.
class RecordStream {
public:
    explicit RecordStream(QByteArrayView stream, qsizetype offset = 0);

    bool atEnd() const { return position_ >= stream_.size(); }
    qsizetype position() const { return position_; }
    // The next record; throws when its header or body runs past the end of the stream.
    RecordView next();
    // The type of the next record, or 0 at the end of the stream.
    std::uint16_t peekType() const;

private:
    QByteArrayView stream_;
    qsizetype position_;
};

// Reads the fields of one record and of the CONTINUE records that carry on its data.
class RecordCursor {
public:
    explicit RecordCursor(QByteArrayView body);
    // Takes the CONTINUE records that follow in the stream as further pieces of this record.
    void takeContinues(RecordStream& records);

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    double f64();
    void skip(qint64 count);
    // Bytes left in the current piece.
    qsizetype leftInPiece() const { return pieces_[piece_].size() - position_; }

    // A string: a character count of 16 (or 8) bits, its option flags, its characters (which
    // may go on in the next CONTINUE record, after a new flags byte there), then its
    // formatting runs and phonetic data, skipped.
    QString string16();
    QString string8();

private:
    QString stringOfLength(int length);
    void ensure(qsizetype count);  // moves to the next piece when this one is used up
    const char* take(qsizetype count);

    std::vector<QByteArrayView> pieces_;
    std::size_t piece_ = 0;
    qsizetype position_ = 0;
};

}  // namespace spreadsheet::biff
