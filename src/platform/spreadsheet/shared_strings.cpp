#include "shared_strings.h"

#include "biff_reading.h"
#include "biff_records.h"

#include <vector>

namespace spreadsheet {

using namespace biff;

namespace {

constexpr int kStringHeader = 3;  // character count and flags
constexpr int kMinBucketSize = 8;
constexpr int kMaxBuckets = 128;

// Lays the table out in records no longer than a record may be: a string whose header does not
// fit with its first character starts the next CONTINUE record, and a string whose characters
// do not fit goes on in the next one after a repeated flags byte.
class SstLayout {
public:
    explicit SstLayout(qint64 streamOffset) : recordStart_(streamOffset) {}

    void header(std::uint32_t total, std::uint32_t unique) { body_.u32(total).u32(unique); }

    // Writes one string; returns its position (in the stream, and from its record's start).
    std::pair<qint64, int> string(const QString& text)
    {
        const bool high = !fitsLatin1(text);
        const int width = high ? 2 : 1;
        if (kMaxBody - body_.size() < kStringHeader + (text.isEmpty() ? 0 : width))
            startContinue();
        const std::pair<qint64, int> at{recordStart_ + kHeaderSize + body_.size(), kHeaderSize + body_.size()};
        body_.u16(static_cast<std::uint16_t>(text.size())).u8(high ? kHighByte : 0);
        const QByteArray chars = encodeCharacters(text, high);
        qsizetype done = 0;
        while (done < chars.size()) {
            qsizetype fit = (kMaxBody - body_.size()) / width * width;
            if (fit == 0) {
                startContinue();
                body_.u8(high ? kHighByte : 0);
                fit = (kMaxBody - body_.size()) / width * width;
            }
            const qsizetype step = std::min(fit, chars.size() - done);
            body_.bytes(chars.sliced(done, step));
            done += step;
        }
        return at;
    }

    QByteArray finish()
    {
        appendRecord(out_, type_, body_);
        return out_;
    }

private:
    void startContinue()
    {
        appendRecord(out_, type_, body_);
        recordStart_ += kHeaderSize + body_.size();
        body_ = Body();
        type_ = Continue;
    }

    QByteArray out_;
    Body body_;
    std::uint16_t type_ = Sst;
    qint64 recordStart_;
};

}  // namespace

std::uint32_t SharedStrings::add(const QString& text)
{
    ++references_;
    const auto found = index_.constFind(text);
    if (found != index_.cend())
        return *found;
    const auto index = static_cast<std::uint32_t>(strings_.size());
    strings_.append(text);
    index_.insert(text, index);
    return index;
}

QByteArray SharedStrings::records(qint64 streamOffset) const
{
    const int count = static_cast<int>(strings_.size());
    const int bucketSize = std::max(kMinBucketSize, (count + kMaxBuckets - 1) / kMaxBuckets);
    SstLayout layout(streamOffset);
    layout.header(references_, static_cast<std::uint32_t>(count));
    Body extSst;
    extSst.u16(static_cast<std::uint16_t>(bucketSize));
    for (int i = 0; i < count; ++i) {
        const auto [position, inRecord] = layout.string(strings_[i]);
        if (i % bucketSize == 0)
            extSst.u32(static_cast<std::uint32_t>(position)).u16(static_cast<std::uint16_t>(inRecord)).u16(0);
    }
    QByteArray out = layout.finish();
    appendRecord(out, ExtSst, extSst);
    return out;
}

QStringList readSharedStrings(RecordCursor& sst)
{
    sst.u32();  // references in the workbook
    const std::uint32_t unique = sst.u32();
    QStringList strings;
    for (std::uint32_t i = 0; i < unique; ++i)
        strings.append(sst.string16());
    return strings;
}

}  // namespace spreadsheet
