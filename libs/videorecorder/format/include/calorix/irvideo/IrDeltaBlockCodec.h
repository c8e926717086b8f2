#pragma once

// The delta block codec of IR frames (compress format 2). A frame of W x H 16-bit values (H counts
// the parameter rows) is cut into bands of 4 rows and blocks of 8 columns; each block is stored in
// sign-magnitude form with its own bit width. Key frames store the values, difference frames the
// change from the previous frame. A key frame is made every 24 frames and whenever one is asked
// for; asked-for keys do not restart the count.
//
// Frame layout (little-endian): flag 0xEFEFEF01 (key) or 0xEFEFEF00 (difference), int32 D, int16 W,
// int16 H, B = (W / 8) x ceil(H / 4) bit widths (1..16, one byte each), then D = sum of 4 x width
// bytes of block data. Within a block the 32 values are coded in the order 0, 4, 8 ... 28, 1, 5 ...
// 31 of their positions (8 r + x), least significant bit first.
//
// The codec's range is -32767..32767: -32768 (the invalid-pixel marker) is stored as 0, and a
// difference of +-32768 is clamped to +-32767. The encoder's reference is what the decoder
// reconstructs, so such a pixel is off in that one frame only.

#include <cstdint>
#include <memory>
#include <vector>

namespace calorix::irvideo {

constexpr uint32_t kDeltaKeyFlag = 0xEFEFEF01u;
constexpr uint32_t kDeltaDifferenceFlag = 0xEFEFEF00u;
constexpr int32_t kDeltaHeaderLength = 12;
constexpr int32_t kDeltaKeyInterval = 24;
// Largest frame the decoder accepts.
constexpr int32_t kDeltaMaxWidth = 1920;
constexpr int32_t kDeltaMaxHeight = 1080;

enum class DeltaFrameKind { Key = 1, Difference = 2 };

class IrDeltaBlockEncoder {
public:
    // nullptr unless 0 < width <= 1920 with width a multiple of 8, and 0 < height <= 1080.
    static std::unique_ptr<IrDeltaBlockEncoder> create(int32_t width, int32_t height);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }

    // Encodes one frame of at least W x H values (more are ignored). Returns the output length
    // (the bytes stay valid until the next call) and the kind made, or -1 when count is short.
    int64_t encode(const int16_t* values, uint64_t count, bool keyRequested, const uint8_t*& output,
                   DeltaFrameKind& kind);

private:
    IrDeltaBlockEncoder(int32_t width, int32_t height);

    int32_t m_width;
    int32_t m_height;
    int32_t m_bands;
    int32_t m_frameCounter = 0;
    std::vector<int16_t> m_reference; // W x H, the decoder's reconstruction of the last frame
    std::vector<uint8_t> m_output;
};

class IrDeltaBlockDecoder {
public:
    // Decodes one frame into output (capacity in values, at least W x H). Returns W x H; 0 when
    // the payload is too short, its header is refused (flag, sizes, a size other than the first
    // frame's) or its tables do not add up; a negative value when the capacity is too small or
    // the block count does not cover the frame. The first accepted header fixes W and H.
    int64_t decode(const uint8_t* payload, uint64_t length, int16_t* output, uint64_t capacity);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    // Flag of the last frame whose header was accepted.
    uint32_t frameFlag() const { return m_frameFlag; }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint32_t m_frameFlag = 0;
    std::vector<int16_t> m_reference;
};

} // namespace calorix::irvideo
