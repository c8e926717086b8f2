/*
 * Turns a QImage into a complete PNG held in memory. The picture is first brought to one of four
 * pixel layouts, then each row is replaced by its difference from the row above, and the whole
 * filtered buffer is compressed in one call into a single IDAT chunk. The output is allocated once
 * at its worst-case size, filled from front to back and cut to length at the end. A failure on the
 * way gives an empty array, not a partial file.
 */
#include "PngEncoding.h"

#include <QImage>

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace calorix::wordexport::detail {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kFilterUp = 2;
// Chunk length, type and CRC around the data.
constexpr size_t kChunkFrame = 12;
// Width and height take four bytes each, followed by five single-byte fields.
constexpr size_t kHeaderBytes = 13;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

void putBigEndian(unsigned char* at, uint32_t value)
{
    at[0] = static_cast<unsigned char>(value >> 24);
    at[1] = static_cast<unsigned char>(value >> 16);
    at[2] = static_cast<unsigned char>(value >> 8);
    at[3] = static_cast<unsigned char>(value);
}

// Writes the chunk's length and type before `data` and its CRC after; returns the end.
unsigned char* closeChunk(unsigned char* start, const char* type, size_t dataBytes)
{
    // The length field counts the data alone, while the CRC below covers type and data. The data
    // must therefore already lie at start + 8 when this is called.
    putBigEndian(start, static_cast<uint32_t>(dataBytes));
    std::memcpy(start + 4, type, 4);
    unsigned char* end = start + 8 + dataBytes;
    putBigEndian(end, libdeflate_crc32(0, start + 4, 4 + dataBytes));
    return end + 4;
}

} // namespace

QByteArray encodePng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage pixels;
    unsigned char colourType = 2;
    int channels = 3;
    // Grey is tested first so that it keeps one byte a pixel instead of being widened to three.
    if (picture.format() == QImage::Format_Grayscale8) {
        pixels = picture;
        colourType = 0;
        channels = 1;
    } else if (picture.hasAlphaChannel()) {
        pixels = picture.convertToFormat(QImage::Format_RGBA8888);
        colourType = 6;
        channels = 4;
    } else if (picture.format() == QImage::Format_RGB32) {
        pixels = picture; // filtered straight from its words below, without a converted copy
    } else {
        pixels = picture.convertToFormat(QImage::Format_RGB888);
    }
    if (pixels.isNull())
        return {};
    const size_t width = size_t(pixels.width());
    const size_t height = size_t(pixels.height());
    const size_t rowBytes = width * size_t(channels);
    // Each row carries one extra byte for its filter type: a 2 x 2 RGB picture needs 2 * (6 + 1) =
    // 14 bytes.
    const size_t filteredBytes = height * (rowBytes + 1);

    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(1));
    if (!compressor)
        return {};
    std::unique_ptr<unsigned char[]> filtered(new (std::nothrow) unsigned char[filteredBytes]);
    if (!filtered)
        return {};
    unsigned char* row = filtered.get();
    if (pixels.format() == QImage::Format_RGB32) {
        for (size_t y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(int(y)));
            const auto* above = y == 0 ? nullptr : reinterpret_cast<const QRgb*>(pixels.constScanLine(int(y - 1)));
            *row++ = kFilterUp;
            for (size_t x = 0; x < width; ++x) {
                // The row above the first counts as zero, so the first row keeps its plain values.
                // Differences wrap modulo 256: 10 below 20 is stored as 246.
                const QRgb up = above ? above[x] : 0;
                *row++ = static_cast<unsigned char>(qRed(line[x]) - qRed(up));
                *row++ = static_cast<unsigned char>(qGreen(line[x]) - qGreen(up));
                *row++ = static_cast<unsigned char>(qBlue(line[x]) - qBlue(up));
            }
        }
    }
    for (size_t y = 0; y < height && pixels.format() != QImage::Format_RGB32; ++y) {
        const uchar* line = pixels.constScanLine(int(y));
        *row++ = kFilterUp;
        if (y == 0) {
            // Only rowBytes are taken from each scan line, since QImage may pad its lines to a
            // multiple of four bytes.
            std::memcpy(row, line, rowBytes);
        } else {
            const uchar* above = pixels.constScanLine(int(y - 1));
            for (size_t i = 0; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(line[i] - above[i]);
        }
        row += rowBytes;
    }

    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredBytes);
    const size_t most = sizeof kSignature + 3 * kChunkFrame + kHeaderBytes + bound;
    // The QByteArray size is passed as an int, so a larger bound is refused before the casts
    // below.
    if (most > size_t(std::numeric_limits<int>::max()))
        return {};
    unsigned char header[kHeaderBytes] = {};
    putBigEndian(header, uint32_t(width));
    putBigEndian(header + 4, uint32_t(height));
    header[8] = 8; // bits a channel
    header[9] = colourType;
    // deflate, adaptive filtering, not interlaced: all zero
    QByteArray png;
    try {
        png = QByteArray(int(most), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return {};
    }
    auto* out = reinterpret_cast<unsigned char*>(png.data());
    std::memcpy(out, kSignature, sizeof kSignature);
    unsigned char* chunk = out + sizeof kSignature;
    std::memcpy(chunk + 8, header, kHeaderBytes);
    chunk = closeChunk(chunk, "IHDR", kHeaderBytes);
    const size_t compressed =
        libdeflate_zlib_compress(compressor.get(), filtered.get(), filteredBytes, chunk + 8, bound);
    // Zero means that the compressed data did not fit in the space given.
    if (compressed == 0)
        return {};
    chunk = closeChunk(chunk, "IDAT", compressed);
    chunk = closeChunk(chunk, "IEND", 0);
    // Drops the unused rest of the compression bound.
    png.truncate(int(chunk - out));
    return png;
}

} // namespace calorix::wordexport::detail
