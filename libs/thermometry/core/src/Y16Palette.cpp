/*
 * Colours an 8-bit gray image and lays it out in one of several RGB and YUV pixel formats. For
 * each pixel PixelColours picks three channel values, from the isotherm when the raw value matches
 * and from the palette otherwise, already in the colour space of the format. colourise() only
 * arranges those values as bytes. colouredSize() gives the buffer size for the same layouts, so a
 * change to one of the two must be matched in the other.
 */
#include "calorix/thermo/Y16Palette.h"

#include "calorix/thermo/NumericGuards.h"

#include "Y16Internal.h"

#include <cstring>

namespace calorix::thermo::y16 {

namespace {

using detail::clampToByteRange;

struct Triple {
    uint8_t first;
    uint8_t second;
    uint8_t third;
};

// Relies on the numeric order of the formats: each RGB format has to stay below PixelFormatYuyv
// and each video format at or above it.
bool isVideoFormat(int32_t pixelFormat)
{
    return pixelFormat >= PixelFormatYuyv;
}

Triple fromEntry(const uint8_t* entry)
{
    return {entry[0], entry[1], entry[2]};
}

// Black gives Y 16 with U and V at 128; white gives 16 + 0.859 x 255 = 235.045, cut to Y 235.
Triple rgbToYuv(float red, float green, float blue)
{
    const auto channel = [](float value) {
        return static_cast<uint8_t>(clampToByteRange(static_cast<int64_t>(value)));
    };
    return {channel(16.0f + 0.183f * red + 0.614f * green + 0.062f * blue),
            channel(128.0f - 0.101f * red - 0.339f * green + 0.439f * blue),
            channel(128.0f + 0.439f * red - 0.399f * green - 0.040f * blue)};
}

// What one pixel becomes: red, green, blue for the colour formats, Y, U, V for the video ones.
class PixelColours {
public:
    // Keeps the pointers without copying, so the image and the isotherm must outlive the object.
    // The palette index must already be valid, as it is used to address the tables unchecked.
    PixelColours(const uint8_t* gray, int32_t palette, bool isVideo, const IsothermColouring* isotherm)
        : m_gray(gray), m_palette(palette), m_isVideo(isVideo), m_isotherm(isotherm)
    {
        if (isotherm != nullptr) {
            m_above = isothermColour(isotherm->colourAbove);
            m_below = isothermColour(isotherm->colourBelow);
        }
    }

    // The isotherm has priority: on a match the gray value is not read at all. Its raw array must
    // hold a value for each pixel of the gray image.
    Triple operator()(size_t pixel) const
    {
        if (m_isotherm != nullptr) {
            float factor = 0.0f;
            const uint32_t* colour = isothermMatch(m_isotherm->raw[pixel], factor);
            if (colour != nullptr)
                return scaled(*colour, factor);
        }
        const uint8_t value = m_gray[pixel];
        // The video palettes already hold Y, U, V, so only isotherm colours need a conversion.
        return fromEntry(m_isVideo ? kVideoPalettes[m_palette][value] : kColourPalettes[m_palette][value]);
    }

private:
    uint32_t isothermColour(uint32_t configured) const
    {
        // Zero and all ones mean that no colour is set, and the palette's top entry is used. Black
        // can still be chosen as 0xff000000, because scaled() reads only the low 24 bits.
        if (configured != 0 && configured != 0xffffffffu)
            return configured;
        const uint8_t* entry = kColourPalettes[m_palette][255];
        return static_cast<uint32_t>(entry[0]) << 16 | static_cast<uint32_t>(entry[1]) << 8 | entry[2];
    }

    // 0.25 + 0.75 x the position between the bounds; a zero span gives 1.
    static float dimming(int64_t offset, int64_t span)
    {
        if (span == 0)
            return 1.0f;
        // With an upper limit of 3000 and a frame maximum of 4000, a raw value of 3400 gives 0.25
        // + 0.75 x 0.4 = 0.55.
        return 0.25f + 0.75f * static_cast<float>(offset) / static_cast<float>(span);
    }

    // Mode 0 marks values above the high limit, 1 those below the low limit, 2 both, and 3 or more
    // those between the limits. Values equal to a limit do not match. A null result means no match
    // and leaves factor alone.
    const uint32_t* isothermMatch(int32_t value, float& factor) const
    {
        const IsothermColouring& iso = *m_isotherm;
        const bool isAboveMode = iso.mode == 0 || iso.mode == 2;
        const bool isBelowMode = iso.mode == 1 || iso.mode == 2;
        if (isAboveMode && value > iso.high) {
            // Brightness grows from the limit up to the frame maximum. The operands are widened
            // first, so limits far outside the raw range cannot overflow the subtraction.
            factor = dimming(static_cast<int64_t>(value) - iso.high, static_cast<int64_t>(iso.frameMaximum) - iso.high);
            return &m_above;
        }
        if (isBelowMode && value < iso.low) {
            // Here the frame minimum is darkest, at 0.25, and brightness grows towards the low
            // limit.
            factor = dimming(static_cast<int64_t>(value) - iso.frameMinimum,
                             static_cast<int64_t>(iso.low) - iso.frameMinimum);
            return &m_below;
        }
        if (iso.mode >= 3 && value > iso.low && value < iso.high) {
            factor = dimming(static_cast<int64_t>(value) - iso.low, static_cast<int64_t>(iso.high) - iso.low);
            return &m_above;
        }
        return nullptr;
    }

    // Each channel scaled and truncated; the video formats convert the result.
    Triple scaled(uint32_t colour, float factor) const
    {
        const auto channel = [factor](uint32_t value) {
            return static_cast<uint8_t>(
                clampToByteRange(truncateSaturating<int64_t>(static_cast<float>(value & 0xff) * factor)));
        };
        const Triple rgb{channel(colour >> 16), channel(colour >> 8), channel(colour)};
        // Dimming has to come before the conversion: scaling U and V themselves would pull them
        // off their neutral 128 and shift the hue.
        if (m_isVideo)
            return rgbToYuv(rgb.first, rgb.second, rgb.third);
        return rgb;
    }

    const uint8_t* m_gray;
    int32_t m_palette;
    bool m_isVideo;
    const IsothermColouring* m_isotherm;
    // Both colours are packed as 0xRRGGBB and settled once in the constructor; without an isotherm
    // they stay 0 and are not read.
    uint32_t m_above = 0;
    uint32_t m_below = 0;
};

// An odd last column or row belongs to no block: 5 x 5 pixels have 4 blocks.
size_t blockCount(int32_t width, int32_t height)
{
    return static_cast<size_t>(width / 2) * static_cast<size_t>(height / 2);
}

// The top-left pixel of 2 x 2 block m.
size_t blockPixel(size_t block, int32_t width)
{
    // With width 6 there are 3 blocks across, so block 4 starts at 1 x 2 x 6 + 1 x 2 = 14, which
    // is row 2, column 2. A width below 2 would divide by zero, but blockCount() is then 0 and no
    // block is asked for.
    const size_t blocksAcross = static_cast<size_t>(width / 2);
    return (block / blocksAcross) * 2 * static_cast<size_t>(width) + (block % blocksAcross) * 2;
}

} // namespace

size_t colouredSize(int32_t pixelFormat, int32_t width, int32_t height)
{
    const size_t n = detail::pixelCount(width, height);
    switch (pixelFormat) {
    case PixelFormatBgr:
    case PixelFormatRgb:
        return 3 * n;
    case PixelFormatRgba:
        return 4 * n;
    case PixelFormatRgb565:
    case PixelFormatYuyv:
    case PixelFormatYvyu:
        return 2 * n;
    case PixelFormatYuv422P:
    case PixelFormatYvu422P:
        return n + 2 * (n / 2);
    case PixelFormatNv12:
    case PixelFormatNv21:
        // Chroma counts whole blocks here but quarter planes in the planar case below: 5 x 5
        // pixels take 25 + 2 x 4 = 33 bytes against 25 + 2 x 6 = 37.
        return n + 2 * blockCount(width, height);
    case PixelFormatI420:
    case PixelFormatYv12:
        return n + 2 * (n / 4);
    default:
        return 0;
    }
}

// The output needs colouredSize() bytes and must not overlap the gray image. An unknown format
// returns 0 before anything is written; an unknown palette index falls back to palette 0.
int32_t colourise(const uint8_t* gray, int32_t width, int32_t height, int32_t paletteIndex, int32_t pixelFormat,
                  const IsothermColouring* isotherm, uint8_t* out)
{
    // The check depends on PixelFormatBgr and PixelFormatYv12 being the lowest and highest format
    // values.
    if (pixelFormat < PixelFormatBgr || pixelFormat > PixelFormatYv12)
        return 0;
    const int32_t palette = paletteIndex >= 0 && paletteIndex < kPaletteCount ? paletteIndex : 0;
    const PixelColours colourOf(gray, palette, isVideoFormat(pixelFormat), isotherm);
    const size_t n = detail::pixelCount(width, height);
    switch (pixelFormat) {
    case PixelFormatBgr:
    case PixelFormatRgb:
        for (size_t i = 0; i < n; ++i) {
            const Triple c = colourOf(i);
            const bool isBgr = pixelFormat == PixelFormatBgr;
            out[3 * i] = isBgr ? c.third : c.first;
            out[3 * i + 1] = c.second;
            out[3 * i + 2] = isBgr ? c.first : c.third;
        }
        return 3;
    case PixelFormatRgba:
        for (size_t i = 0; i < n; ++i) {
            const Triple c = colourOf(i);
            const uint8_t pixel[4] = {c.first, c.second, c.third, 255};
            std::memcpy(out + 4 * i, pixel, 4);
        }
        return 4;
    case PixelFormatRgb565:
        for (size_t i = 0; i < n; ++i) {
            const Triple c = colourOf(i);
            // Red 200, green 100 and blue 50 become 25, 25 and 6, packed as 0xCB26. The low byte
            // is stored first, whatever the byte order of the machine.
            const auto word = static_cast<uint16_t>((c.first >> 3) << 11 | (c.second >> 2) << 5 | c.third >> 3);
            out[2 * i] = static_cast<uint8_t>(word & 0xff);
            out[2 * i + 1] = static_cast<uint8_t>(word >> 8);
        }
        return 3;
    case PixelFormatYuyv:
    case PixelFormatYvyu:
        for (size_t i = 0; i < n; ++i) {
            const Triple c = colourOf(i);
            const bool isEven = i % 2 == 0;
            // Each pixel stores its own Y and one chroma value, with no averaging: YUYV takes U
            // from even pixels and V from odd ones, YVYU the reverse.
            const bool takesU = (pixelFormat == PixelFormatYuyv) == isEven;
            out[2 * i] = c.first;
            out[2 * i + 1] = takesU ? c.second : c.third;
        }
        return 3;
    default:
        break;
    }
    // The planar and semi-planar formats: the Y plane, then the chroma samples.
    for (size_t i = 0; i < n; ++i)
        out[i] = colourOf(i).first;
    uint8_t* chroma = out + n;
    const bool isVFirst =
        pixelFormat == PixelFormatYvu422P || pixelFormat == PixelFormatNv21 || pixelFormat == PixelFormatYv12;
    if (pixelFormat == PixelFormatYuv422P || pixelFormat == PixelFormatYvu422P) {
        const size_t samples = n / 2;
        // Pairs are counted through the whole image, and the first pixel of each supplies both
        // chroma values.
        for (size_t m = 0; m < samples; ++m) {
            const Triple c = colourOf(2 * m);
            chroma[m] = isVFirst ? c.third : c.second;
            chroma[samples + m] = isVFirst ? c.second : c.third;
        }
        return 3;
    }
    const size_t blocks = blockCount(width, height);
    const bool isInterleaved = pixelFormat == PixelFormatNv12 || pixelFormat == PixelFormatNv21;
    // The second plane starts a quarter of the pixel count after the first, matching
    // colouredSize(). The block count never exceeds that quarter, so the planes cannot overlap.
    const size_t plane = n / 4;
    for (size_t m = 0; m < blocks; ++m) {
        // The top-left pixel stands for its whole block; the other three affect only the Y plane.
        const Triple c = colourOf(blockPixel(m, width));
        const uint8_t first = isVFirst ? c.third : c.second;
        const uint8_t second = isVFirst ? c.second : c.third;
        if (isInterleaved) {
            chroma[2 * m] = first;
            chroma[2 * m + 1] = second;
        } else {
            chroma[m] = first;
            chroma[plane + m] = second;
        }
    }
    return 3;
}

} // namespace calorix::thermo::y16
