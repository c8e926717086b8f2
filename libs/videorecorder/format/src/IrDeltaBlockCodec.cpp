/*
 * Packs frames of 16-bit values into blocks of 8 x 4, each stored with just the bits its largest
 * magnitude needs, and unpacks them again. A payload is a header, one bit width byte per block,
 * then the packed data. A key frame codes the values themselves, a difference frame the change
 * from a reference frame. Encoder and decoder each keep a reference and update it with the same
 * sums, so frames must be decoded in encoding order, starting at a key frame.
 */
#include "calorix/irvideo/IrDeltaBlockCodec.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/DebugOutput.h"

#include <algorithm>
#include <cstring>

namespace calorix::irvideo {

namespace {

constexpr int kDeltaBlockWidth = 8;
constexpr int kDeltaBandHeight = 4;
constexpr int kDeltaBlockValues = kDeltaBlockWidth * kDeltaBandHeight;
constexpr int kDeltaMaxBitWidth = 16;

// Position (8 r + x) in the block of the k-th coded value: 0, 4, 8 ... 28, 1, 5 ... 31.
constexpr int deltaCodedPosition(int k)
{
    // The encoder reads and the decoder writes through this same mapping, so no inverse is needed.
    return 4 * (k % 8) + k / 8;
}

int significantBits(uint32_t value)
{
    // The builtin is undefined for zero, hence the separate case; 5 gives 32 - 29 = 3.
    return value == 0 ? 0 : 32 - __builtin_clz(value);
}

int32_t deltaBandCount(int32_t height)
{
    // Rounds up: a height of 6 gives 2 bands, the last one partly filled.
    return (height + kDeltaBandHeight - 1) / kDeltaBandHeight;
}

} // namespace

std::unique_ptr<IrDeltaBlockEncoder> IrDeltaBlockEncoder::create(int32_t width, int32_t height)
{
    if (width <= 0 || width > kDeltaMaxWidth || width % kDeltaBlockWidth != 0 || height <= 0 ||
        height > kDeltaMaxHeight)
        return nullptr;
    return std::unique_ptr<IrDeltaBlockEncoder>(new IrDeltaBlockEncoder(width, height));
}

IrDeltaBlockEncoder::IrDeltaBlockEncoder(int32_t width, int32_t height)
    : m_width(width), m_height(height), m_bands(deltaBandCount(height)), m_reference(size_t(width) * size_t(height), 0)
{
    const size_t blocks = size_t(width / kDeltaBlockWidth) * size_t(m_bands);
    // Room for the worst case of 64 data bytes per block; encode() writes without bounds checks
    // and relies on it.
    m_output.resize(size_t(kDeltaHeaderLength) + blocks + blocks * 4 * kDeltaMaxBitWidth);
}

// Returns the payload length in bytes, or -1 for short or null input, which leaves the reference
// and the frame counter unchanged. The output pointer refers to the encoder's own buffer, which
// the next call overwrites.
int64_t IrDeltaBlockEncoder::encode(const int16_t* values, uint64_t count, bool keyRequested, const uint8_t*& output,
                                    DeltaFrameKind& kind)
{
    const uint64_t needed = uint64_t(m_width) * uint64_t(m_height);
    if (count < needed || !values) {
        debugPrintf("len error %d %d", int(count), int(m_width * m_bands * kDeltaBandHeight));
        return -1;
    }
    // A requested key frame does not restart the interval, because the counter advances the same
    // way for both kinds.
    const bool isKey = keyRequested || m_frameCounter == 0;
    const int32_t blocksPerBand = m_width / kDeltaBlockWidth;
    const size_t blockCount = size_t(blocksPerBand) * size_t(m_bands);
    uint8_t* widths = m_output.data() + kDeltaHeaderLength;
    uint8_t* data = widths + blockCount;
    uint8_t* const dataStart = data;

    int16_t coded[kDeltaBlockValues];
    for (int32_t band = 0; band < m_bands; ++band) {
        for (int32_t blockX = 0; blockX < blocksPerBand; ++blockX) {
            // Values (or differences) of the block by position, and the reconstruction as reference.
            uint32_t largest = 0;
            for (int r = 0; r < kDeltaBandHeight; ++r) {
                const int32_t row = band * kDeltaBandHeight + r;
                for (int x = 0; x < kDeltaBlockWidth; ++x) {
                    // Rows below the picture stay zero and do not touch the reference.
                    int32_t value = 0;
                    if (row < m_height) {
                        const size_t index = size_t(row) * size_t(m_width) + size_t(blockX * kDeltaBlockWidth + x);
                        // A magnitude of 32768 plus the sign would need 17 bits, so this value is
                        // coded as 0.
                        const int32_t target = values[index] == -32768 ? 0 : values[index];
                        int16_t& reference = m_reference[index];
                        if (isKey) {
                            value = target;
                        } else {
                            const int32_t difference = target - reference;
                            // Differences are taken modulo 65536 and the decoder's addition wraps
                            // back: from 30000 to -10000 is -40000, stored as 25536, and 30000 +
                            // 25536 wraps to -10000. A difference of 32768 either way has no code
                            // and is clipped, leaving the result off by one.
                            const auto wrapped = static_cast<int16_t>(static_cast<uint16_t>(difference));
                            value = wrapped != -32768 ? wrapped : (difference > 0 ? 32767 : -32767);
                        }
                        // Holds what the decoder will rebuild, not the input, so the next
                        // difference corrects a clipped value and errors do not add up.
                        reference = static_cast<int16_t>(static_cast<uint16_t>((isKey ? 0 : reference) + value));
                    }
                    coded[r * kDeltaBlockWidth + x] = static_cast<int16_t>(value);
                    largest = std::max<uint32_t>(largest, uint32_t(value < 0 ? -value : value));
                }
            }
            const int bits = significantBits(largest);
            // One more bit for the sign. A largest magnitude of 5 gives bits 3 and width 4; a
            // block of zeros still takes 1 bit per value, 4 bytes in all.
            const int width = bits + 1;
            *widths++ = static_cast<uint8_t>(width);
            uint64_t accumulator = 0;
            int pending = 0;
            for (int k = 0; k < kDeltaBlockValues; ++k) {
                const int32_t value = coded[deltaCodedPosition(k)];
                const uint32_t magnitude = uint32_t(value < 0 ? -value : value);
                // The sign sits above the magnitude: -5 at width 4 is 5 | 8 = 13.
                const uint32_t code = magnitude | (value < 0 ? (1u << bits) : 0u);
                // Lowest bits go first. Fewer than 8 bits are pending here, so at most 23 are in
                // use after adding a code.
                accumulator |= uint64_t(code) << pending;
                pending += width;
                while (pending >= 8) {
                    *data++ = static_cast<uint8_t>(accumulator);
                    accumulator >>= 8;
                    pending -= 8;
                }
            }
            // 32 x width bits are a whole number of bytes.
        }
    }

    const auto dataLength = static_cast<int32_t>(data - dataStart);
    const uint32_t flag = isKey ? kDeltaKeyFlag : kDeltaDifferenceFlag;
    uint8_t* header = m_output.data();
    std::memcpy(header, &flag, 4);
    std::memcpy(header + 4, &dataLength, 4);
    const auto width16 = static_cast<int16_t>(m_width);
    const auto height16 = static_cast<int16_t>(m_height);
    std::memcpy(header + 8, &width16, 2);
    std::memcpy(header + 10, &height16, 2);

    m_frameCounter = (m_frameCounter + 1) % kDeltaKeyInterval;
    output = m_output.data();
    kind = isKey ? DeltaFrameKind::Key : DeltaFrameKind::Difference;
    return int64_t(kDeltaHeaderLength) + int64_t(blockCount) + dataLength;
}

// Returns the number of values written, 0 for a payload it rejects, or -1 when the output is null
// or too small or the width is not a multiple of 8. These checks all come before the first block
// is added to the reference.
int64_t IrDeltaBlockDecoder::decode(const uint8_t* payload, uint64_t length, int16_t* output, uint64_t capacity)
{
    ByteReader reader(payload, length);
    const uint32_t flag = reader.u32();
    const int32_t dataLength = reader.i32();
    const int32_t width = reader.i16();
    const int32_t height = reader.i16();
    if (!reader.ok())
        return 0;
    if (flag != kDeltaKeyFlag && flag != kDeltaDifferenceFlag) {
        debugPrintf("head flag error1 %x", flag);
        return 0;
    }
    if (width <= 0 || width > kDeltaMaxWidth || height <= 0 || height > kDeltaMaxHeight) {
        debugPrintf("w h error %u x %u", unsigned(width), unsigned(height));
        return 0;
    }
    if (m_width == 0) {
        m_width = width;
        m_height = height;
        m_reference.assign(size_t(width) * size_t(height), 0);
    } else if (width != m_width || height != m_height) {
        // The reference holds the first frame's size; another size cannot be added to it.
        debugPrintf("w error %u x %u", unsigned(width), unsigned(m_width));
        return 0;
    }
    m_frameFlag = flag;

    const int32_t bands = deltaBandCount(height);
    const int32_t blocksPerBand = width / kDeltaBlockWidth;
    const uint64_t blockCount = uint64_t(blocksPerBand) * uint64_t(bands);
    ByteReader widthTable;
    if (dataLength < 0 || !reader.subReader(blockCount, widthTable) || !reader.canRead(uint64_t(dataLength)))
        return 0;
    // A block takes 32 * bitWidth / 8 bytes, 20 for a width of 5. The exact match with dataLength
    // lets the block loop advance without bounds checks, and the limit of 16 keeps a block inside
    // the bits buffer.
    uint64_t expectedData = 0;
    for (uint64_t block = 0; block < blockCount; ++block) {
        const uint8_t bitWidth = widthTable.data()[block];
        if (bitWidth < 1 || bitWidth > kDeltaMaxBitWidth)
            return 0;
        expectedData += 4u * bitWidth;
    }
    if (expectedData != uint64_t(dataLength))
        return 0;

    const uint64_t frameValues = uint64_t(width) * uint64_t(height);
    if (capacity < frameValues || !output) {
        debugPrintf("size is not large");
        return -1;
    }
    const uint64_t valuesRead = blockCount * kDeltaBlockValues;
    // Differs when the width is not a multiple of 8: 12 gives one block of 32 values per band
    // where 48 are needed.
    if (valuesRead != uint64_t(width) * uint64_t(bands) * kDeltaBandHeight) {
        debugPrintf("iDeLen %u dst %u x %u ", unsigned(valuesRead), unsigned(width), unsigned(height));
        return -1;
    }

    ByteReader blockData;
    reader.subReader(uint64_t(dataLength), blockData);
    const uint8_t* data = blockData.data();
    const bool isDifference = flag == kDeltaDifferenceFlag;
    // A block's bits in a zero-padded copy, so every value is one unaligned load, shift and mask.
    uint8_t bits[4 * kDeltaMaxBitWidth + 8];
    int16_t values[kDeltaBlockValues];
    for (int32_t band = 0; band < bands; ++band) {
        for (int32_t blockX = 0; blockX < blocksPerBand; ++blockX) {
            const int bitWidth = widthTable.data()[size_t(band) * size_t(blocksPerBand) + size_t(blockX)];
            const size_t blockBytes = size_t(4 * bitWidth);
            std::memcpy(bits, data, blockBytes);
            // The last value at width 16 starts at byte 62 and its load ends at byte 69, within
            // the 72 bytes.
            std::memset(bits + blockBytes, 0, 8);
            data += blockBytes;
            const uint64_t codeMask = (uint64_t(1) << bitWidth) - 1u;
            const uint32_t magnitudeMask = (1u << (bitWidth - 1)) - 1u;
            for (int k = 0; k < kDeltaBlockValues; ++k) {
                const unsigned offset = unsigned(k * bitWidth);
                uint64_t word;
                std::memcpy(&word, bits + offset / 8, sizeof(word));
                const auto code = uint32_t((word >> (offset % 8)) & codeMask);
                const auto magnitude = int32_t(code & magnitudeMask);
                // All ones for a negative value, so the xor and subtraction below negate: 13 at
                // width 4 gives magnitude 5 and (5 ^ -1) + 1 = -5.
                const int32_t negative = -int32_t(code >> (bitWidth - 1));
                values[deltaCodedPosition(k)] = static_cast<int16_t>((magnitude ^ negative) - negative);
            }
            // Stored rows only; a difference adds the reference, and the result is the new one.
            for (int r = 0; r < kDeltaBandHeight; ++r) {
                const int32_t row = band * kDeltaBandHeight + r;
                if (row >= height)
                    break;
                const size_t base = size_t(row) * size_t(width) + size_t(blockX * kDeltaBlockWidth);
                int16_t* reference = m_reference.data() + base;
                for (int x = 0; x < kDeltaBlockWidth; ++x) {
                    const auto value = static_cast<uint16_t>(values[r * kDeltaBlockWidth + x]);
                    reference[x] =
                        static_cast<int16_t>(isDifference ? uint16_t(value + uint16_t(reference[x])) : value);
                }
                std::memcpy(output + base, reference, sizeof(int16_t) * kDeltaBlockWidth);
            }
        }
    }
    return int64_t(frameValues);
}

} // namespace calorix::irvideo
