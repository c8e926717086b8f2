#pragma once

// The frame engine's built-in palettes and its colouring stage. These are the engine's own
// tables, not the program's palette files: a colour table (red, green, blue, 255) and a video
// table (Y, U, V, 0, studio range), 12 palettes of 256 entries each; colour palettes 7 to 11 are
// black. Any thread may read them.

#include <cstddef>
#include <cstdint>

namespace calorix::thermo::y16 {

constexpr int kPaletteCount = 12;
constexpr int kPaletteEntries = 256;

extern const uint8_t kColourPalettes[kPaletteCount][kPaletteEntries][4];
extern const uint8_t kVideoPalettes[kPaletteCount][kPaletteEntries][4];

// Pixel formats of the colouring stage (n pixels, chroma of formats 6 to 11 sampled as noted).
enum PixelFormat : int32_t {
    PixelFormatBgr = 0,     // blue, green, red
    PixelFormatRgba = 1,    // red, green, blue, 255
    PixelFormatRgb = 2,     // red, green, blue
    PixelFormatRgb565 = 3,  // 16-bit little-endian words, red in the top 5 bits
    PixelFormatYuyv = 4,    // Y then U for even pixels, V for odd ones
    PixelFormatYvyu = 5,    // Y then V for even pixels, U for odd ones
    PixelFormatYuv422P = 6, // Y plane, U plane of n / 2, V plane of n / 2 (from even pixels)
    PixelFormatYvu422P = 7, // as 6 with the V plane first
    PixelFormatNv12 = 8,    // Y plane, then U, V pairs, one per 2 x 2 block (its top-left pixel)
    PixelFormatNv21 = 9,    // as 8 with V before U
    PixelFormatI420 = 10,   // Y plane, U plane of n / 4, V plane of n / 4, by 2 x 2 block
    PixelFormatYv12 = 11,   // as 10 with the V plane first
};

// The isotherm colouring: pixels beyond a raw threshold take a fixed colour, dimmed towards the
// threshold.
struct IsothermColouring {
    int32_t mode = 0;    // 0 above high, 1 below low, 2 both, 3 and more between them
    int32_t high = 5000; // raw thresholds
    int32_t low = 2000;
    uint32_t colourAbove = 0; // 0xRRGGBB; 0 and 0xFFFFFFFF take the palette's entry 255
    uint32_t colourBelow = 255;
    const int16_t* raw = nullptr; // one raw value per gray pixel
    int32_t frameMaximum = 0;     // of the raw frame
    int32_t frameMinimum = 0;
};

// The bytes a format takes for a width x height image; 0 for a format outside 0..11.
size_t colouredSize(int32_t pixelFormat, int32_t width, int32_t height);

// Writes the width x height gray image through palette paletteIndex (12 or more, or negative,
// means 0) into `out` (colouredSize bytes) in the pixel format, with the isotherm colouring when
// given. Returns the component count (3, or 4 for RGBA), or 0 without writing anything for a
// format outside 0..11.
int32_t colourise(const uint8_t* gray, int32_t width, int32_t height, int32_t paletteIndex, int32_t pixelFormat,
                  const IsothermColouring* isotherm, uint8_t* out);

} // namespace calorix::thermo::y16
