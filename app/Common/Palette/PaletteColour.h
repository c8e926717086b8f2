#pragma once

#include "Common/ImageRecords.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// The colour arithmetic of palettes, shared by the palette store and custom palettes. Pure
// functions on caller buffers: any thread.
//
// A palette is 256 entries of 4 bytes: blue, green, red, alpha. Read as a little-endian 32-bit
// word an entry is 0xAARRGGBB, the pixel form of QImage::Format_RGB32 and ARGB32. A colour bar is
// 20 pixels wide and 256 rows high, 3 bytes a pixel (an entry's blue, green, red), rows back to
// back; row r holds entry 255 - r, so the hot end is on top. Callers wrap a bar in a
// QImage::Format_RGB888 image and swap red and blue.

constexpr int kPaletteEntryCount = 256;
constexpr int kPaletteByteCount = 1024;
constexpr int kPaletteBarWidth = 20;
constexpr int kPaletteBarHeight = 256;
constexpr int kPaletteBarByteCount = kPaletteBarWidth * kPaletteBarHeight * 3;

// Hue (degrees), saturation and value (0..1) of three bytes taken in the roles of red (x), green
// (y) and blue (z). Callers pass an entry's stored bytes in stored order, so blue plays red.
// Quotients are formed in double and stored in single precision; the value in single precision.
void rgbToHsv(int x, int y, int z, float* hue, float* saturation, float* value);
// The inverse, in single precision, giving the three bytes in the same roles; each byte is the low
// 8 bits of the truncated channel x 255. A negative sector gives 0, 0, 0.
void hsvToRgb(float hue, float saturation, float value, quint8* x, quint8* y, quint8* z);
// Scales hue, saturation and value of width x height entries by the three percentages, in place,
// and sets alpha to 255. The arithmetic is part of the result (products in single precision,
// divisions by 100 in double, truncation), so 100/100/100 lowers some channels by one. Percentages
// are clamped to 0..100, the range every editor offers.
void adjustPaletteHsv(uchar* palette, int hue, int saturation, int value, int width, int height);
// The key-colour palette: sorts keys[0..count-1] in place by index (an exchange sort whose order
// for equal indices decides which colour wins), zeroes the palette and joins neighbouring keys by
// straight ramps (single-precision steps, + 0.5 in double, clamped, truncated), alpha 255 on the
// ramps. Entries outside the keys stay all zero. Fewer than two keys, or a null buffer, write
// nothing.
void buildPaletteFromKeyPoints(uchar* palette, sRGB* keys, int count);
// Sets *width = 20 and *height = 256, skipping null pointers.
void setPaletteBarSize(int* width, int* height);
// Writes the 15360-byte colour bar of a palette.
void buildPaletteBar(const uchar* palette, uchar* bar);
// dst[i] = the 32-bit entry numbered y8[i], for count pixels.
void mapGrayThroughPalette(quint32* dst, const uchar* y8, size_t count, const uchar* palette);
