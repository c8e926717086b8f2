#pragma once

// The offset block codec of IR frames (compress format 3): every frame stands alone and keeps every
// 16-bit value. The h picture rows are cut into 8 x 4 blocks; each block is stored as offsets from
// its minimum in 2, 4 or 8 bits (or its values as they are, 16), chosen by the block's span. The R
// parameter rows travel as they are, before (P = 1) or after (P = 0) the block data.
//
// Frame layout: uint16 R, uint16 P, int32 total length, int16 W, int16 h (little-endian); B =
// (W / 8) x (h / 4) mode bytes; B big-endian int16 bases; the rows when P is 1; the block data
// (8, 16, 32 or 64 bytes by mode); the rows when P is 0.

#include <cstdint>
#include <memory>
#include <vector>

namespace calorix::irvideo {

constexpr int32_t kOffsetHeaderLength = 12;
constexpr int32_t kOffsetMaxWidth = 1920;
constexpr int32_t kOffsetMaxHeight = 1080;

class IrOffsetBlockEncoder {
public:
    // nullptr unless 0 < width <= 1920 with width a multiple of 8, and 0 < pictureHeight <= 1080
    // with pictureHeight a multiple of 4. position is 1 (rows first) or 0 (rows last); other
    // values store no rows.
    static std::unique_ptr<IrOffsetBlockEncoder> create(int32_t width, int32_t pictureHeight, uint16_t rows,
                                                        uint16_t position);

    // Encodes one frame of at least W x (h + R) values. Returns the output length (the bytes stay
    // valid until the next call), or -1 when count is short.
    int64_t encode(const int16_t* values, uint64_t count, const uint8_t*& output);

private:
    IrOffsetBlockEncoder(int32_t width, int32_t pictureHeight, uint16_t rows, uint16_t position);

    int32_t m_width;
    int32_t m_pictureHeight;
    uint16_t m_rows;
    uint16_t m_position;
    std::vector<uint8_t> m_output;
};

class IrOffsetBlockDecoder {
public:
    // Reads a payload's 12-byte header. The first call fixes W, h, R and P; a later header with
    // another of them is refused. Returns the bytes behind the header (total length - 12), or -1.
    int64_t initialise(const uint8_t* payload, uint64_t length);

    // Decodes the bytes behind a header accepted by initialise() into output (capacity in values,
    // at least W x (h + R)). Returns W x (h + R), or -1 when the capacity is short, the data is
    // shorter than its tables say, or the blocks do not cover the frame.
    int64_t decode(const uint8_t* data, uint64_t length, int16_t* output, uint64_t capacity);

    bool isInitialised() const { return m_initialised; }
    // Decodes value by value instead of a block row at a time in vector registers; both write the
    // same values. For tests that compare them.
    void setPlainLoop(bool plain) { m_plainLoop = plain; }

private:
    bool m_initialised = false;
    int32_t m_width = 0;
    int32_t m_pictureHeight = 0;
    uint16_t m_rows = 0;
    uint16_t m_position = 0;
    bool m_plainLoop = false;
};

} // namespace calorix::irvideo
