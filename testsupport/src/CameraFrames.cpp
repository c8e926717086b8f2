/*
 * Builds raw camera frames byte by byte in two layouts. The setters collect header fields by byte
 * offset, and legacy or http then lays out the image values and writes the collected header over
 * the result. Both leave the builder unchanged, so one builder can produce several frames. Values
 * are stored low byte first throughout.
 */
#include "calorix/testsupport/CameraFrames.h"

#include <stdexcept>

namespace calorix::testsupport {

namespace {

// The index counts 16-bit values, not bytes; at() throws when the value would lie outside the
// frame.
void putValue(std::vector<uint8_t>& frame, size_t index, int16_t value)
{
    frame.at(2 * index) = static_cast<uint8_t>(value);
    frame.at(2 * index + 1) = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
}

} // namespace

CameraFrameBuilder& CameraFrameBuilder::set(int byteOffset, int16_t value)
{
    m_fields[byteOffset] = value;
    return *this;
}

// Each argument is masked to its bit field, so larger numbers lose their upper bits. Type 2,
// colours 3 and 4 and palette 5 give 0x4523: colour1 in the lowest four bits, then type, palette
// and colour2.
CameraFrameBuilder& CameraFrameBuilder::setIsotherm(int type, int colour1, int colour2, int palette)
{
    return set(Isotherm,
               static_cast<int16_t>((colour1 & 15) | (type & 7) << 4 | (palette & 15) << 8 | (colour2 & 15) << 12));
}

// The range takes bits 0 and 1 and the gear bits 4 to 7, so range 2 with gear 3 gives 0x32.
CameraFrameBuilder& CameraFrameBuilder::setRangeAndGear(int range, int gear)
{
    return set(RangeAndGear, static_cast<int16_t>((range & 3) | (gear & 15) << 4));
}

CameraFrameBuilder& CameraFrameBuilder::setMagic(uint8_t first, uint8_t second)
{
    m_magic[0] = first;
    m_magic[1] = second;
    return *this;
}

void CameraFrameBuilder::writeHeader(std::vector<uint8_t>& frame) const
{
    if (frame.size() < 2)
        throw std::invalid_argument("a frame needs its magic");
    frame[0] = m_magic[0];
    frame[1] = m_magic[1];
    // Offsets count bytes. The fields follow the magic, so one set at offset 0 or 1 overwrites it.
    for (const auto& [offset, value] : m_fields) {
        if (static_cast<size_t>(offset) + 2 > frame.size())
            throw std::invalid_argument("a header field lies beyond the frame");
        frame[static_cast<size_t>(offset)] = static_cast<uint8_t>(value);
        frame[static_cast<size_t>(offset) + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    }
}

std::vector<uint8_t> CameraFrameBuilder::legacy(int width, int height, const std::vector<int16_t>& image,
                                                int rotation) const
{
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    if (image.size() != w * h)
        throw std::invalid_argument("the image must hold width x height values");
    // The header takes one arriving row, and with rotation 3 a row is as long as the image is
    // high.
    const size_t headerValues = rotation == 3 ? h : w;
    std::vector<uint8_t> frame(2 * (headerValues + w * h), 0);
    for (size_t k = 0; k < w * h; ++k) {
        int16_t value = image[k];
        if (rotation == 3) {
            // Arriving row r (of W), column c (of H) holds image[H - 1 - c][r].
            const size_t r = k / h;
            // For an image 4 wide and 3 high, k = 0 takes image[8], the bottom left value, k = 1
            // takes image[4], and k = 3 starts the next arriving row with image[9].
            const size_t c = k % h;
            value = image[(h - 1 - c) * w + r];
        } else if (rotation == 2) {
            // A half turn is the value order reversed. Rotations other than 2 and 3 send the image
            // as given.
            value = image[w * h - 1 - k];
        }
        putValue(frame, headerValues + k, value);
    }
    // The header goes last: its fields lie at fixed offsets, over the first rows when they are short.
    writeHeader(frame);
    return frame;
}

std::vector<uint8_t> CameraFrameBuilder::http(int width, int height, const std::vector<int16_t>& image,
                                              int brokenLink) const
{
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    if (image.size() != w * h)
        throw std::invalid_argument("the image must hold width x height values");
    // Each row carries two link values after its pixels, and row 0 is the header row, hence h + 1
    // rows.
    const size_t stride = w + 2;
    std::vector<uint8_t> frame(2 * stride * (h + 1), 0);
    for (size_t row = 0; row <= h; ++row) {
        if (row > 0) {
            for (size_t x = 0; x < w; ++x)
                putValue(frame, row * stride + x, image[(row - 1) * w + x]);
        }
        // Links: the row's last value, repeated by the next row's second-to-last.
        const int16_t previous = static_cast<int16_t>(7000 + row - 1);
        // Row 5 ends with 7004 and 7005, and row 6 starts its links with 7005 again. With
        // brokenLink 5 the first of these becomes 7054 and no longer matches row 4. Row 0 has no
        // predecessor and holds 0 there, so brokenLink 0 changes nothing.
        const int16_t own = static_cast<int16_t>(7000 + row);
        const bool isBroken = static_cast<int>(row) == brokenLink;
        putValue(frame, row * stride + w, row == 0 ? 0 : static_cast<int16_t>(isBroken ? previous + 50 : previous));
        putValue(frame, row * stride + w + 1, own);
    }
    // Written last, so that header fields replace the zeros and links of the rows they cover.
    writeHeader(frame);
    return frame;
}

// Values count up row by row, so each one tells its position as long as base plus the index fits
// into 16 bits.
std::vector<int16_t> CameraFrameBuilder::rampImage(int width, int height, int16_t base)
{
    std::vector<int16_t> image(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<int16_t>(base + static_cast<int>(i));
    return image;
}

} // namespace calorix::testsupport
