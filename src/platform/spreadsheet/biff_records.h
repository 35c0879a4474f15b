#pragma once

// The BIFF8 records both the writer and the reader know: their type numbers, the size limit of
// one record and the little-endian encoding of their fields and strings.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace spreadsheet::biff {

// Record types.
enum Record : std::uint16_t {
    Formula = 0x0006,
    Eof = 0x000A,
    CodePage = 0x0042,
    DateMode = 0x0022,
    Font = 0x0031,
    Window1 = 0x003D,
    Continue = 0x003C,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    RString = 0x00D6,
    Xf = 0x00E0,
    Sst = 0x00FC,
    ExtSst = 0x00FF,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Rk = 0x027E,
    Style = 0x0293,
    Window2 = 0x023E,
    Format = 0x041E,
    Bof = 0x0809,
};

constexpr int kHeaderSize = 4;
constexpr int kMaxBody = 8224;          // data bytes of one record; more goes into CONTINUE records
constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobalsStream = 0x0005;
constexpr std::uint16_t kWorksheetStream = 0x0010;
constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
constexpr int kMaxTextLength = 32767;  // characters of one cell

// String option flags (the byte after the character count).
constexpr std::uint8_t kHighByte = 0x01;  // characters are UTF-16LE, else one byte each (Latin-1)
constexpr std::uint8_t kExtString = 0x04; // phonetic data follows the characters
constexpr std::uint8_t kRichString = 0x08; // formatting runs follow the characters

// Appends little-endian fields to a record body.
class Body {
public:
    Body& u8(std::uint8_t v);
    Body& u16(std::uint16_t v);
    Body& u32(std::uint32_t v);
    Body& f64(double v);
    Body& bytes(const QByteArray& b);
    // A string with a 16-bit (XLUnicodeString) or 8-bit (ShortXLUnicodeString) character count.
    Body& string16(const QString& text);
    Body& string8(const QString& text);

    int size() const { return static_cast<int>(data_.size()); }
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// True when every character fits in one byte, so the string is written compressed.
bool fitsLatin1(const QString& text);
// The characters of text, compressed (Latin-1) or as UTF-16LE.
QByteArray encodeCharacters(const QString& text, bool highByte);

// Appends one record (header and body) to a stream; the body must fit in one record.
void appendRecord(QByteArray& stream, std::uint16_t type, const QByteArray& body);
void appendRecord(QByteArray& stream, std::uint16_t type, const Body& body);

// The BOF record that opens a substream of the given kind.
void appendBof(QByteArray& stream, std::uint16_t kind);

}  // namespace spreadsheet::biff
