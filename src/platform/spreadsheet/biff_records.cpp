/*
 * Builds records as little-endian bytes whatever the host's byte order. Body gathers fields in
 * call order, each call returning the same object for chaining, and appendRecord() puts the type
 * and size in front of the result. The strings follow the layout that RecordCursor reads back,
 * without runs or phonetic data.
 */
#include "biff_records.h"

#include <QtEndian>
#include <cstring>

namespace spreadsheet::biff {

namespace {

template <typename T>
void appendLittleEndian(QByteArray& out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    out.append(raw, sizeof(T));
}

}  // namespace

Body& Body::u8(std::uint8_t v)
{
    data_.append(static_cast<char>(v));
    return *this;
}

Body& Body::u16(std::uint16_t v)
{
    appendLittleEndian(data_, v);
    return *this;
}

Body& Body::u32(std::uint32_t v)
{
    appendLittleEndian(data_, v);
    return *this;
}

// Writes the double's bit pattern as an integer: 1.0 is 0x3FF0000000000000 and ends with the bytes
// F0 3F.
Body& Body::f64(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    appendLittleEndian(data_, bits);
    return *this;
}

Body& Body::bytes(const QByteArray& b)
{
    data_.append(b);
    return *this;
}

// The count is in UTF-16 units, not bytes, and has 16 bits, so the text must not exceed 65535
// units. "Oi" takes five bytes: two of count, one of flags, two characters.
Body& Body::string16(const QString& text)
{
    const bool high = !fitsLatin1(text);
    return u16(static_cast<std::uint16_t>(text.size())).u8(high ? kHighByte : 0).bytes(encodeCharacters(text, high));
}

// As string16(), but the one-byte count limits the text to 255 units.
Body& Body::string8(const QString& text)
{
    const bool high = !fitsLatin1(text);
    return u8(static_cast<std::uint8_t>(text.size())).u8(high ? kHighByte : 0).bytes(encodeCharacters(text, high));
}

bool fitsLatin1(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// One-byte encoding is only for text that passed fitsLatin1(), as other characters would be lost.
// Otherwise a character outside the basic plane is written as its two surrogates.
QByteArray encodeCharacters(const QString& text, bool highByte)
{
    if (!highByte)
        return text.toLatin1();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text)
        appendLittleEndian(out, static_cast<std::uint16_t>(c.unicode()));
    return out;
}

void appendRecord(QByteArray& stream, std::uint16_t type, const QByteArray& body)
{
    // The size field has 16 bits and nothing is split here, so longer data must be divided by the
    // caller.
    Q_ASSERT(body.size() <= kMaxBody);
    appendLittleEndian(stream, type);
    appendLittleEndian(stream, static_cast<std::uint16_t>(body.size()));
    stream.append(body);
}

void appendRecord(QByteArray& stream, std::uint16_t type, const Body& body)
{
    appendRecord(stream, type, body.data());
}

void appendBof(QByteArray& stream, std::uint16_t kind)
{
    // Build 0x0DBB of 1996 and "lowest version BIFF8" in the file-history fields, as every
    // BIFF8 writer puts them.
    appendRecord(stream, Bof, Body().u16(kBiff8).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
}

}  // namespace spreadsheet::biff
