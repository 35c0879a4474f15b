/*
 * Decodes little-endian records and their fields from a byte view, checking lengths before bytes
 * are read. RecordStream steps from header to header; a RecordCursor is then built on one body,
 * and takeContinues() adds the CONTINUE bodies that directly follow. Numeric fields go through
 * take() and ensure(), while strings and skips handle the crossing between pieces themselves. Both
 * classes hold views, so the underlying bytes must outlive them.
 */
#include "biff_reading.h"

#include "biff_records.h"
#include "platform/errors.h"
#include "platform/translation.h"

#include <QtEndian>
#include <cstring>

namespace spreadsheet::biff {

void throwCorrupt(const QString& detail)
{
    throw platform::Error(Plataforma::tr("A planilha está corrompida: %1.").arg(detail));
}

RecordStream::RecordStream(QByteArrayView stream, qsizetype offset) : stream_(stream), position_(offset)
{
    if (offset < 0 || offset > stream.size())
        throwCorrupt(Plataforma::tr("posição %1 fora do arquivo").arg(offset));
}

// A single leftover byte also gives 0; next() is what reports it as a truncated record.
std::uint16_t RecordStream::peekType() const
{
    if (stream_.size() - position_ < 2)
        return 0;
    return qFromLittleEndian<std::uint16_t>(stream_.data() + position_);
}

RecordView RecordStream::next()
{
    if (stream_.size() - position_ < kHeaderSize)
        throwCorrupt(Plataforma::tr("registro truncado na posição %1").arg(position_));
    const char* header = stream_.data() + position_;
    RecordView record;
    record.type = qFromLittleEndian<std::uint16_t>(header);
    const qsizetype length = qFromLittleEndian<std::uint16_t>(header + 2);
    record.offset = position_;
    // The length is compared with what remains before the body is sliced, and the position moves
    // only after both checks pass.
    if (stream_.size() - position_ - kHeaderSize < length)
        throwCorrupt(Plataforma::tr("o registro da posição %1 passa do fim do arquivo").arg(position_));
    record.body = stream_.sliced(position_ + kHeaderSize, length);
    position_ += kHeaderSize + length;
    return record;
}

RecordCursor::RecordCursor(QByteArrayView body) : pieces_{body} {}

// Call it right after next() returned this record: it stops at the first record of another type,
// which stays in the stream.
void RecordCursor::takeContinues(RecordStream& records)
{
    while (records.peekType() == Continue)
        pieces_.push_back(records.next().body);
}

// Moves on only when the current piece is fully used, passing over empty ones. A field must lie
// whole in one piece: a u32 with two bytes left throws instead of joining the halves.
void RecordCursor::ensure(qsizetype count)
{
    while (leftInPiece() == 0 && piece_ + 1 < pieces_.size()) {
        ++piece_;
        position_ = 0;
    }
    if (leftInPiece() < count)
        throwCorrupt(Plataforma::tr("registro mais curto que seu conteúdo"));
}

const char* RecordCursor::take(qsizetype count)
{
    ensure(count);
    const char* at = pieces_[piece_].data() + position_;
    position_ += count;
    return at;
}

std::uint8_t RecordCursor::u8() { return static_cast<std::uint8_t>(*take(1)); }
std::uint16_t RecordCursor::u16() { return qFromLittleEndian<std::uint16_t>(take(2)); }
std::uint32_t RecordCursor::u32() { return qFromLittleEndian<std::uint32_t>(take(4)); }

// The bits are copied rather than cast through a pointer, which would break the aliasing rules.
double RecordCursor::f64()
{
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void RecordCursor::skip(qint64 count)
{
    // Runs and phonetic data may cross into the next piece without any marker.
    while (count > 0) {
        ensure(1);
        // Takes what this piece still has: skipping 10 with 4 left takes 4 here and 6 from the
        // next piece.
        const qsizetype step = std::min<qint64>(count, leftInPiece());
        position_ += step;
        count -= step;
    }
}

QString RecordCursor::string16() { return stringOfLength(u16()); }
QString RecordCursor::string8() { return stringOfLength(u8()); }

QString RecordCursor::stringOfLength(int length)
{
    std::uint8_t flags = u8();
    // The run count and phonetic size come before the characters and depend on the first flags
    // byte, so they are read now, before a later piece replaces the flags.
    const int runs = (flags & kRichString) ? u16() : 0;
    const std::uint32_t phonetic = (flags & kExtString) ? u32() : 0;
    QString text;
    text.reserve(std::min(length, kMaxTextLength));
    while (text.size() < length) {
        // Done here and not by ensure(), because the new piece opens with a flags byte that may
        // change the character width. Ten characters can be six one-byte ones, then a flags byte
        // and four two-byte ones.
        if (leftInPiece() == 0) {
            // The characters go on in the next CONTINUE record, which starts with their flags.
            if (piece_ + 1 >= pieces_.size())
                throwCorrupt(Plataforma::tr("texto mais longo que seu registro"));
            ++piece_;
            position_ = 0;
            flags = u8();
        }
        const int width = (flags & kHighByte) ? 2 : 1;
        const qsizetype count = std::min<qsizetype>(length - text.size(), leftInPiece() / width);
        // One byte left for a two-byte character gives a count of 0; without the throw the loop
        // would never advance.
        if (count == 0)
            throwCorrupt(Plataforma::tr("caractere partido entre registros"));
        const char* chars = take(count * width);
        if (width == 1)
            text += QString::fromLatin1(chars, count);
        else
            for (qsizetype i = 0; i < count; ++i)
                text += QChar(qFromLittleEndian<std::uint16_t>(chars + 2 * i));
    }
    // Each formatting run takes four bytes. Skipping them leaves the cursor on the field after the
    // string.
    skip(4LL * runs + phonetic);
    return text;
}

}  // namespace spreadsheet::biff
