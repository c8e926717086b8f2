/*
 * Packs frames of 16-bit values into blocks of 8 x 4, stored as a smallest value plus small
 * offsets, and unpacks them again. A payload holds the header, one mode byte per block, a two-byte
 * base per block, then the block data, with extra rows copied unpacked before or after that data.
 * Each frame stands alone, with no reference to an earlier one. For decoding, initialise() must
 * read a header first, as it fixes the layout decode() relies on; decode() then takes the bytes
 * after the header and hands the read position from band to band.
 */
#include "calorix/irvideo/IrOffsetBlockCodec.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/DebugOutput.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calorix::irvideo {

namespace {

constexpr int kOffsetBlockWidth = 8;
constexpr int kOffsetBandHeight = 4;
constexpr int kOffsetBlockValues = kOffsetBlockWidth * kOffsetBandHeight;

// Bits per offset by the block's span (largest minus smallest value).
uint8_t offsetModeForSpan(int32_t span)
{
    // Each limit is the largest offset the next smaller size holds: a span of 15 fits 4 bits, 16
    // needs 8. A flat block still uses 2 bits.
    if (span > 255)
        return 16;
    if (span > 15)
        return 8;
    if (span > 3)
        return 4;
    return 2;
}

// Bytes of block data by mode byte; unknown modes read as 2 bits.
uint32_t offsetBlockBytes(uint8_t mode)
{
    // A block is 32 values, so mode 4 takes 32 * 4 / 8 = 16 bytes. decode() sums these sizes for
    // its length check and the band functions advance by them, so both must use this function.
    switch (mode) {
    case 4:
        return 16;
    case 8:
        return 32;
    case 16:
        return 64;
    default:
        return 8;
    }
}

// One band of blocks: each block's 32 values go to its 8 columns of the band's 4 rows (stride
// values apart). Returns the block data after the band.
const uint8_t* decodeBandPlain(const uint8_t* modes, const uint8_t* bases, const uint8_t* source, int32_t blocks,
                               int16_t* band, size_t stride)
{
    for (int32_t blockX = 0; blockX < blocks; ++blockX) {
        const uint8_t mode = modes[blockX];
        // The base has its high byte first, unlike the values of mode 16, which have the low byte
        // first.
        const auto base = static_cast<uint16_t>(bases[2 * blockX] << 8 | bases[2 * blockX + 1]);
        // Unsigned 16-bit sums wrap, so a negative base works: -1 is read as 65535, and adding 3
        // gives 2.
        uint16_t values[kOffsetBlockValues];
        switch (mode) {
        case 4:
            // The high nibble is the earlier value: byte 0x3A on base 100 gives 103, then 110.
            for (int j = 0; j < 16; ++j) {
                values[2 * j] = static_cast<uint16_t>(base + (source[j] >> 4));
                values[2 * j + 1] = static_cast<uint16_t>(base + (source[j] & 0x0f));
            }
            break;
        case 8:
            for (int j = 0; j < 32; ++j)
                values[j] = static_cast<uint16_t>(base + source[j]);
            break;
        // These are full values, so the base is ignored.
        case 16:
            for (int j = 0; j < 32; ++j)
                values[j] = static_cast<uint16_t>(source[2 * j] | source[2 * j + 1] << 8);
            break;
        default:
            // Four offsets a byte, from the top bits down: 0x6C holds 1, 2, 3, 0.
            for (int j = 0; j < 8; ++j) {
                values[4 * j] = static_cast<uint16_t>(base + (source[j] >> 6));
                values[4 * j + 1] = static_cast<uint16_t>(base + ((source[j] >> 4) & 3));
                values[4 * j + 2] = static_cast<uint16_t>(base + ((source[j] >> 2) & 3));
                values[4 * j + 3] = static_cast<uint16_t>(base + (source[j] & 3));
            }
            break;
        }
        source += offsetBlockBytes(mode);
        for (int r = 0; r < kOffsetBandHeight; ++r)
            std::memcpy(band + size_t(r) * stride + size_t(blockX) * kOffsetBlockWidth, values + r * kOffsetBlockWidth,
                        sizeof(int16_t) * kOffsetBlockWidth);
    }
    return source;
}

#if defined(__SSE2__)
// The same with a block row (8 values) in one register: offsets widened to 16 bits, the base added
// with the same wrap-around, every row stored whole.
const uint8_t* decodeBand(const uint8_t* modes, const uint8_t* bases, const uint8_t* source, int32_t blocks,
                          int16_t* band, size_t stride)
{
    const __m128i zero = _mm_setzero_si128();
    for (int32_t blockX = 0; blockX < blocks; ++blockX) {
        const uint8_t mode = modes[blockX];
        const __m128i base = _mm_set1_epi16(static_cast<short>(bases[2 * blockX] << 8 | bases[2 * blockX + 1]));
        // Offsets of the block in value order, sixteen a register (8-bit modes), or the rows themselves.
        __m128i first;
        __m128i second;
        __m128i rows[kOffsetBandHeight];
        // Each case loads exactly the bytes of its block, so the last block causes no read past
        // the data.
        switch (mode) {
        case 16:
            for (int r = 0; r < kOffsetBandHeight; ++r)
                rows[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 16 * r));
            break;
        case 8:
            first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
            second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 16));
            break;
        case 4: {
            const __m128i nibble = _mm_set1_epi8(0x0f);
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
            // SSE2 has no shift for single bytes; bits that cross over from the neighbouring byte
            // of a 16-bit lane are removed by the mask.
            const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
            const __m128i low = _mm_and_si128(bytes, nibble);
            // Interleaving puts each byte's high nibble before its low one, which is value order;
            // bytes 0 to 7 fill first, 8 to 15 fill second.
            first = _mm_unpacklo_epi8(high, low);
            second = _mm_unpackhi_epi8(high, low);
            break;
        }
        default: {
            const __m128i pair = _mm_set1_epi8(3);
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source));
            const __m128i b0 = _mm_and_si128(_mm_srli_epi16(bytes, 6), pair);
            const __m128i b1 = _mm_and_si128(_mm_srli_epi16(bytes, 4), pair);
            const __m128i b2 = _mm_and_si128(_mm_srli_epi16(bytes, 2), pair);
            const __m128i b3 = _mm_and_si128(bytes, pair);
            // Two interleaving steps restore value order: b0 pairs with b1 and b2 with b3, then
            // the pairs join into b0 b1 b2 b3 for each source byte.
            const __m128i b01 = _mm_unpacklo_epi8(b0, b1);
            const __m128i b23 = _mm_unpacklo_epi8(b2, b3);
            first = _mm_unpacklo_epi16(b01, b23);
            second = _mm_unpackhi_epi16(b01, b23);
            break;
        }
        }
        if (mode != 16) {
            // Interleaving with zero widens the bytes as unsigned, so an offset of 200 stays 200
            // instead of turning negative.
            rows[0] = _mm_add_epi16(_mm_unpacklo_epi8(first, zero), base);
            rows[1] = _mm_add_epi16(_mm_unpackhi_epi8(first, zero), base);
            rows[2] = _mm_add_epi16(_mm_unpacklo_epi8(second, zero), base);
            rows[3] = _mm_add_epi16(_mm_unpackhi_epi8(second, zero), base);
        }
        source += offsetBlockBytes(mode);
        int16_t* column = band + size_t(blockX) * kOffsetBlockWidth;
        for (int r = 0; r < kOffsetBandHeight; ++r)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(column + size_t(r) * stride), rows[r]);
    }
    return source;
}
#else
// Without SSE2 the scalar loop does the work, so decode() can call decodeBand() in either build.
const uint8_t* decodeBand(const uint8_t* modes, const uint8_t* bases, const uint8_t* source, int32_t blocks,
                          int16_t* band, size_t stride)
{
    return decodeBandPlain(modes, bases, source, blocks, band, stride);
}
#endif

// Tells whether the extra rows are part of the payload: position 1 puts them before the picture, 0
// after it, and any other position leaves them out.
bool storesRows(uint16_t rows, uint16_t position)
{
    return rows > 0 && (position == 0 || position == 1);
}

} // namespace

// Returns null unless the picture divides into whole 8 x 4 blocks within the size limits, so
// encode() needs no padding.
std::unique_ptr<IrOffsetBlockEncoder> IrOffsetBlockEncoder::create(int32_t width, int32_t pictureHeight, uint16_t rows,
                                                                   uint16_t position)
{
    if (width <= 0 || width > kOffsetMaxWidth || width % kOffsetBlockWidth != 0 || pictureHeight <= 0 ||
        pictureHeight > kOffsetMaxHeight || pictureHeight % kOffsetBandHeight != 0)
        return nullptr;
    return std::unique_ptr<IrOffsetBlockEncoder>(new IrOffsetBlockEncoder(width, pictureHeight, rows, position));
}

IrOffsetBlockEncoder::IrOffsetBlockEncoder(int32_t width, int32_t pictureHeight, uint16_t rows, uint16_t position)
    : m_width(width), m_pictureHeight(pictureHeight), m_rows(rows), m_position(position)
{
    const size_t blocks = size_t(width / kOffsetBlockWidth) * size_t(pictureHeight / kOffsetBandHeight);
    // Three bytes per block for mode and base, then two bytes per value, which is what mode 16 and
    // the extra rows need. encode() does not check bounds and depends on this size.
    m_output.resize(size_t(kOffsetHeaderLength) + 3 * blocks + 2 * size_t(width) * (size_t(pictureHeight) + rows));
}

// Returns the payload length including the header, or -1 for short or null input. The result stays
// in the encoder's buffer until the next call overwrites it.
int64_t IrOffsetBlockEncoder::encode(const int16_t* values, uint64_t count, const uint8_t*& output)
{
    const uint64_t needed = uint64_t(m_width) * (uint64_t(m_pictureHeight) + m_rows);
    if (count < needed || !values) {
        debugPrintf("len error %d %d", int(count), int(needed));
        return -1;
    }
    const int32_t blocksPerBand = m_width / kOffsetBlockWidth;
    const int32_t bands = m_pictureHeight / kOffsetBandHeight;
    const size_t blockCount = size_t(blocksPerBand) * size_t(bands);
    const size_t rowValues = size_t(m_rows) * size_t(m_width);
    const bool rowsFirst = storesRows(m_rows, m_position) && m_position == 1;
    const bool rowsLast = storesRows(m_rows, m_position) && m_position == 0;

    // The tables have a known size, so modes, bases and data can each be written at their own
    // position in a single pass over the blocks.
    uint8_t* modes = m_output.data() + kOffsetHeaderLength;
    uint8_t* bases = modes + blockCount;
    uint8_t* data = bases + 2 * blockCount;
    if (rowsFirst) {
        std::memcpy(data, values, 2 * rowValues);
        data += 2 * rowValues;
    }
    const int16_t* picture = rowsFirst ? values + rowValues : values;

    int16_t block[kOffsetBlockValues];
    for (int32_t band = 0; band < bands; ++band) {
        for (int32_t blockX = 0; blockX < blocksPerBand; ++blockX) {
            int16_t smallest = 32767;
            int16_t largest = -32768;
            for (int r = 0; r < kOffsetBandHeight; ++r) {
                const int16_t* source = picture + size_t(band * kOffsetBandHeight + r) * size_t(m_width) +
                                        size_t(blockX * kOffsetBlockWidth);
                for (int x = 0; x < kOffsetBlockWidth; ++x) {
                    const int16_t value = source[x];
                    block[r * kOffsetBlockWidth + x] = value;
                    smallest = std::min(smallest, value);
                    largest = std::max(largest, value);
                }
            }
            // Widened before subtracting, as the span can reach 65535.
            const uint8_t mode = offsetModeForSpan(int32_t(largest) - int32_t(smallest));
            *modes++ = mode;
            *bases++ = static_cast<uint8_t>(static_cast<uint16_t>(smallest) >> 8);
            *bases++ = static_cast<uint8_t>(static_cast<uint16_t>(smallest));
            uint8_t offsets[kOffsetBlockValues];
            // In mode 16 these bytes may be cut off but go unused, as the default case writes the
            // values themselves.
            for (int i = 0; i < kOffsetBlockValues; ++i)
                offsets[i] = static_cast<uint8_t>(block[i] - smallest);
            switch (mode) {
            case 2:
                // Offsets are at most 3 here, so the four fields cannot overlap.
                for (int j = 0; j < 8; ++j)
                    *data++ = static_cast<uint8_t>(offsets[4 * j] << 6 | offsets[4 * j + 1] << 4 |
                                                   offsets[4 * j + 2] << 2 | offsets[4 * j + 3]);
                break;
            case 4:
                for (int j = 0; j < 16; ++j)
                    *data++ = static_cast<uint8_t>(offsets[2 * j] << 4 | offsets[2 * j + 1]);
                break;
            case 8:
                std::memcpy(data, offsets, kOffsetBlockValues);
                data += kOffsetBlockValues;
                break;
            default:
                for (int i = 0; i < kOffsetBlockValues; ++i) {
                    const auto value = static_cast<uint16_t>(block[i]);
                    *data++ = static_cast<uint8_t>(value);
                    *data++ = static_cast<uint8_t>(value >> 8);
                }
                break;
            }
        }
    }
    if (rowsLast) {
        std::memcpy(data, values + size_t(m_pictureHeight) * size_t(m_width), 2 * rowValues);
        data += 2 * rowValues;
    }

    const auto total = static_cast<int32_t>(data - m_output.data());
    uint8_t* header = m_output.data();
    std::memcpy(header, &m_rows, 2);
    std::memcpy(header + 2, &m_position, 2);
    std::memcpy(header + 4, &total, 4);
    const auto width16 = static_cast<int16_t>(m_width);
    const auto height16 = static_cast<int16_t>(m_pictureHeight);
    std::memcpy(header + 8, &width16, 2);
    std::memcpy(header + 10, &height16, 2);
    output = m_output.data();
    return total;
}

// Reads the header and returns the number of payload bytes that follow it, or -1 if it is
// rejected. The first header's layout is kept and later ones must match it, as decode() works from
// the stored layout. Zero is a valid result, not an error.
int64_t IrOffsetBlockDecoder::initialise(const uint8_t* payload, uint64_t length)
{
    ByteReader reader(payload, length);
    const uint16_t rows = reader.u16();
    const uint16_t position = reader.u16();
    const int32_t total = reader.i32();
    const int32_t width = reader.i16();
    const int32_t pictureHeight = reader.i16();
    if (!reader.ok())
        return -1;
    if (width < 0 || width > kOffsetMaxWidth || pictureHeight < 0 || pictureHeight > kOffsetMaxHeight) {
        debugPrintf("w h error %u x %u", unsigned(width), unsigned(pictureHeight));
        return -1;
    }
    if (!m_initialised) {
        m_initialised = true;
        m_width = width;
        m_pictureHeight = pictureHeight;
        m_rows = rows;
        m_position = position;
    } else if (width != m_width) {
        debugPrintf("w error %u x %u", unsigned(width), unsigned(m_width));
        return -1;
    } else if (pictureHeight != m_pictureHeight || rows != m_rows || position != m_position) {
        // Decoding such a frame with the first frame's layout would deliver garbage as valid.
        debugPrintf("frame layout changed: h %u rows %u position %u", unsigned(pictureHeight), unsigned(rows),
                    unsigned(position));
        return -1;
    }
    // The total counts the header too and may be smaller than length; bytes after the frame are
    // left out of the result.
    if (total < kOffsetHeaderLength || uint64_t(total) > length)
        return -1;
    return total - kOffsetHeaderLength;
}

// Writes one whole frame and returns its number of values, or -1. The data starts at the mode
// table, just after the header. All checks come before the first write, so a failure leaves the
// output as it was.
int64_t IrOffsetBlockDecoder::decode(const uint8_t* data, uint64_t length, int16_t* output, uint64_t capacity)
{
    if (!m_initialised)
        return -1;
    const uint64_t frameValues = uint64_t(m_width) * (uint64_t(m_pictureHeight) + m_rows);
    if (capacity < frameValues || !output) {
        debugPrintf("size is not large");
        return -1;
    }
    const int32_t blocksPerBand = m_width / kOffsetBlockWidth;
    const int32_t bands = m_pictureHeight / kOffsetBandHeight;
    const uint64_t blockCount = uint64_t(blocksPerBand) * uint64_t(bands);
    const uint64_t rowValues = uint64_t(m_rows) * uint64_t(m_width);
    const bool rowsFirst = storesRows(m_rows, m_position) && m_position == 1;
    const bool rowsLast = storesRows(m_rows, m_position) && m_position == 0;
    // Blocks and stored rows must cover the frame exactly, which also keeps the whole-row writes
    // inside it. A width of 12 and a height of 4 give only 32 of 48 values. Extra rows at a
    // position other than 0 or 1 are not counted.
    const uint64_t produced = blockCount * kOffsetBlockValues + (rowsFirst || rowsLast ? rowValues : 0);
    if (produced != frameValues) {
        debugPrintf("iDeLen %u dst %u x %u ", unsigned(produced), unsigned(m_width), unsigned(m_pictureHeight));
        return -1;
    }

    ByteReader reader(data, length);
    ByteReader modes;
    ByteReader bases;
    ByteReader leadingRows;
    // The order of the reads is the payload layout: modes, bases, leading rows, block data,
    // trailing rows.
    if (!reader.subReader(blockCount, modes) || !reader.subReader(2 * blockCount, bases) ||
        !reader.subReader(rowsFirst ? 2 * rowValues : 0, leadingRows))
        return -1;
    // The length of the block data is not stored but follows from the modes. With the sum checked
    // once, the band functions can advance without bounds checks.
    uint64_t blockBytes = 0;
    for (uint64_t block = 0; block < blockCount; ++block)
        blockBytes += offsetBlockBytes(modes.data()[block]);
    ByteReader blockData;
    ByteReader trailingRows;
    if (!reader.subReader(blockBytes, blockData) || !reader.subReader(rowsLast ? 2 * rowValues : 0, trailingRows))
        return -1;

    // No fill first: with produced == frameValues the blocks and the stored rows write every value.
    int16_t* picture = output;
    if (rowsFirst) {
        leadingRows.readBytes(output, 2 * rowValues);
        picture = output + rowValues;
    }
    const uint8_t* source = blockData.data();
    for (int32_t band = 0; band < bands; ++band) {
        int16_t* bandStart = picture + size_t(band) * kOffsetBandHeight * size_t(m_width);
        const uint64_t firstBlock = uint64_t(band) * uint64_t(blocksPerBand);
        const uint8_t* bandModes = modes.data() + firstBlock;
        const uint8_t* bandBases = bases.data() + 2 * firstBlock;
        // Both functions produce the same values; the flag only picks the scalar loop.
        source = m_plainLoop ? decodeBandPlain(bandModes, bandBases, source, blocksPerBand, bandStart, size_t(m_width))
                             : decodeBand(bandModes, bandBases, source, blocksPerBand, bandStart, size_t(m_width));
    }
    if (rowsLast)
        trailingRows.readBytes(output + uint64_t(m_pictureHeight) * uint64_t(m_width), 2 * rowValues);
    return int64_t(frameValues);
}

} // namespace calorix::irvideo
