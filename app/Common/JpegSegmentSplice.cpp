/*
 * Joins the header of one JPEG to the picture data of another, so a re-encoded picture keeps the
 * original's leading segments. jpegHeaderLength finds where the header ends in each input, and
 * spliceJpegHeader joins the original's bytes before that point to the encoding's bytes after it.
 */
#include "Common/JpegSegmentSplice.h"

#include "calorix/common/ByteReader.h"

#include <limits>

namespace jpegsplice {

constexpr uint16_t kStartOfImage = 0xffd8;
constexpr uint16_t kFirstHeaderMarker = 0xffe0;

const uint8_t* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

} // namespace jpegsplice

bool jpegHeaderLength(const uint8_t* data, uint64_t size, uint64_t* length)
{
    calorix::ByteReader reader(data, size);
    if (length == nullptr || reader.u16(calorix::Endian::Big) != jpegsplice::kStartOfImage || !reader.ok())
        return false;
    // Two bytes that do not form a header marker (or the end of the data) end the header.
    while (reader.canRead(2)) {
        const uint64_t segmentStart = reader.position();
        const uint16_t marker = reader.u16(calorix::Endian::Big);
        if (marker < jpegsplice::kFirstHeaderMarker) {
            // Steps back over the marker just read, so it counts as picture data; a quantisation
            // table (0xffdb) ends the header this way.
            reader.seek(segmentStart);
            break;
        }
        const uint16_t segmentLength = reader.u16(calorix::Endian::Big);
        // A segment's length includes its own two bytes: after the start marker, a 0xffe0 segment
        // of length 16 skips 14 more and ends at offset 20.
        if (!reader.ok() || segmentLength < 2 || !reader.skip(segmentLength - 2u))
            return false;
    }
    *length = reader.position();
    return true;
}

bool spliceJpegHeader(const QByteArray& original, const QByteArray& encoding, QByteArray* spliced)
{
    uint64_t headerLength = 0;
    uint64_t encodingHeaderLength = 0;
    // An encoding with nothing after its header is refused.
    if (spliced == nullptr ||
        !jpegHeaderLength(jpegsplice::bytesOf(original), uint64_t(original.size()), &headerLength) ||
        !jpegHeaderLength(jpegsplice::bytesOf(encoding), uint64_t(encoding.size()), &encodingHeaderLength) ||
        encodingHeaderLength >= uint64_t(encoding.size()))
        return false;
    const uint64_t pictureLength = uint64_t(encoding.size()) - encodingHeaderLength;
    if (headerLength + pictureLength > uint64_t(std::numeric_limits<int>::max()))
        return false;
    QByteArray result;
    // Built apart from the output, so a failure leaves *spliced unchanged and it may be one of the
    // inputs.
    result.reserve(int(headerLength + pictureLength));
    result.append(original.constData(), int(headerLength));
    result.append(encoding.constData() + encodingHeaderLength, int(pictureLength));
    *spliced = result;
    return true;
}
