// Splices arbitrary bytes as a JPEG header onto arbitrary bytes as a new encoding. No input may
// crash the header walk, and a splice must hold exactly the first file's header followed by the
// second's data from its first non-header marker on.
//
// Input: a 16-bit little-endian length n, then n bytes of the original file (fewer when the input
// ends), then the new encoding.

#include "Common/JpegSegmentSplice.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t wanted = size_t(data[0]) | size_t(data[1]) << 8;
    const size_t originalSize = wanted < size - 2 ? wanted : size - 2;
    const QByteArray original(reinterpret_cast<const char*>(data + 2), int(originalSize));
    const QByteArray encoding(reinterpret_cast<const char*>(data + 2 + originalSize), int(size - 2 - originalSize));

    uint64_t headerLength = 0;
    const bool headerRead = jpegHeaderLength(reinterpret_cast<const uint8_t*>(original.constData()),
                                             uint64_t(original.size()), &headerLength);
    if (headerRead && (headerLength < 2 || headerLength > uint64_t(original.size())))
        std::abort();
    uint64_t encodingHeaderLength = 0;
    const bool encodingRead = jpegHeaderLength(reinterpret_cast<const uint8_t*>(encoding.constData()),
                                               uint64_t(encoding.size()), &encodingHeaderLength);

    QByteArray spliced;
    if (!spliceJpegHeader(original, encoding, &spliced)) {
        if (!spliced.isEmpty())
            std::abort();
        return 0;
    }
    if (!headerRead || !encodingRead || encodingHeaderLength >= uint64_t(encoding.size()))
        std::abort();
    const int header = int(headerLength);
    if (spliced.left(header) != original.left(header) || spliced.mid(header) != encoding.mid(int(encodingHeaderLength)))
        std::abort();
    uint64_t splicedHeaderLength = 0;
    if (!jpegHeaderLength(reinterpret_cast<const uint8_t*>(spliced.constData()), uint64_t(spliced.size()),
                          &splicedHeaderLength) ||
        splicedHeaderLength != headerLength)
        std::abort();
    return 0;
}
