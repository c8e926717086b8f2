/*
 * Makes and changes palettes and turns them into pixels, working on the caller's buffers and
 * keeping no state. A palette is either ramped between sorted key colours or changed entry by
 * entry: to hue, saturation and value, scaled by percentages, and back to bytes. A finished
 * palette is drawn as a colour bar or serves as a lookup table for grey pixels. The small helpers
 * at the top fix rounding and precision, so a change there alters the resulting colours.
 */
#include "Common/Palette/PaletteColour.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace palettecolour {

int clampPercent(int percent)
{
    return std::clamp(percent, 0, 100);
}

// Percentage scaling: the product in single precision, the division by 100 in double.
float scaleByPercent(float component, int percent)
{
    return float(double(component * float(percent)) / 100.0);
}

// Truncates and then wraps instead of saturating: 0.5 gives 127.5 and so 127, while 1.01 would
// give 257 and so 1.
quint8 channelByte(float channel)
{
    return quint8(qint32(channel * 255.0f) & 0xFF);
}

// One channel of a ramp step: single-precision position, + 0.5 in double, clamped and truncated.
quint8 rampChannel(int step, float stepSize, quint8 start)
{
    // From 10 to 20 over 4 entries stepSize is 2.5, so step 1 lies at 12.5 and gives 13.
    const float position = float(step) * stepSize + float(start);
    return quint8(std::clamp(double(position) + 0.5, 0.0, 255.0));
}

float rampStep(quint8 from, quint8 to, int length)
{
    return float(int(to) - int(from)) / float(length);
}

} // namespace palettecolour

void rgbToHsv(int x, int y, int z, float* hue, float* saturation, float* value)
{
    const int maximum = std::max({x, y, z});
    const int minimum = std::min({x, y, z});
    const int delta = maximum - minimum;
    double degrees = 0.0;
    // Equal bytes have no hue: it stays 0 and the divisions by delta are skipped.
    if (delta != 0) {
        if (maximum == x) {
            degrees = 60.0 * (y - z) / delta;
            // Brings a negative angle into the circle: bytes 255, 0, 128 give about -30.1 and so
            // 329.9.
            if (y < z)
                degrees += 360.0;
        } else if (maximum == y) {
            degrees = 60.0 * (z - x) / delta + 120.0;
        } else {
            degrees = 60.0 * (x - y) / delta + 240.0;
        }
    }
    *hue = float(degrees);
    *saturation = maximum > 0 ? float(1.0 - double(minimum) / maximum) : 0.0f;
    *value = float(maximum) / 255.0f;
}

void hsvToRgb(float hue, float saturation, float value, quint8* x, quint8* y, quint8* z)
{
    using palettecolour::channelByte;
    // The sector is a sixth of the colour circle and the fraction the position within it: hue 90
    // gives sector 1 and fraction 0.5.
    const int sector = int(hue / 60.0f) % 6;
    const float fraction = float(double(hue) / 60.0 - sector);
    const float p = (1.0f - saturation) * value;
    const float q = (1.0f - saturation * fraction) * value;
    const float t = (1.0f - (1.0f - fraction) * saturation) * value;
    float channels[3] = {0.0f, 0.0f, 0.0f};
    switch (sector) {
    case 0:
        channels[0] = value, channels[1] = t, channels[2] = p;
        break;
    case 1:
        channels[0] = q, channels[1] = value, channels[2] = p;
        break;
    case 2:
        channels[0] = p, channels[1] = value, channels[2] = t;
        break;
    case 3:
        channels[0] = p, channels[1] = q, channels[2] = value;
        break;
    case 4:
        channels[0] = t, channels[1] = p, channels[2] = value;
        break;
    case 5:
        channels[0] = value, channels[1] = p, channels[2] = q;
        break;
    default: // a negative hue
        break;
    }
    *x = channelByte(channels[0]);
    *y = channelByte(channels[1]);
    *z = channelByte(channels[2]);
}

void adjustPaletteHsv(uchar* palette, int hue, int saturation, int value, int width, int height)
{
    using palettecolour::clampPercent;
    using palettecolour::scaleByPercent;
    if (!palette || width <= 0 || height <= 0)
        return;
    hue = clampPercent(hue);
    saturation = clampPercent(saturation);
    value = clampPercent(value);
    const qint64 entries = qint64(width) * height;
    for (qint64 entry = 0; entry < entries; ++entry) {
        uchar* bytes = palette + entry * 4;
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
        // Scaling the hue moves it round the circle towards 0: stored bytes 0, 0, 255 have hue
        // 240, and 50 percent makes it 120, which gives 0, 255, 0 if the other two percentages are
        // 100.
        rgbToHsv(bytes[0], bytes[1], bytes[2], &h, &s, &v);
        hsvToRgb(scaleByPercent(h, hue), scaleByPercent(s, saturation), scaleByPercent(v, value), &bytes[0], &bytes[1],
                 &bytes[2]);
        bytes[3] = 255;
    }
}

void buildPaletteFromKeyPoints(uchar* palette, sRGB* keys, int count)
{
    using palettecolour::rampChannel;
    using palettecolour::rampStep;
    if (!palette || !keys || count < 2)
        return;
    // Not std::sort: for equal indices this exchange order decides which colour an entry gets.
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Equal indices are not swapped with each other, yet an exchange with a smaller key
            // can reverse them: keys A, B and C at 5, 5 and 1 end up as C, B, A.
            if (keys[j].index < keys[i].index)
                std::swap(keys[i], keys[j]);
        }
    }
    std::memset(palette, 0, kPaletteByteCount);
    for (int i = 0; i < count - 1; ++i) {
        const sRGB& from = keys[i];
        const sRGB& to = keys[i + 1];
        const int length = int(to.index) - int(from.index);
        // Two keys on one entry leave no ramp, and rampStep would divide by zero. The first key's
        // colour is written; a ramp that starts at the second key then overwrites it at step 0.
        if (length == 0) {
            uchar* entry = palette + from.index * 4;
            entry[0] = from.b, entry[1] = from.g, entry[2] = from.r, entry[3] = 255;
            continue;
        }
        const float blueStep = rampStep(from.b, to.b, length);
        const float greenStep = rampStep(from.g, to.g, length);
        const float redStep = rampStep(from.r, to.r, length);
        // The end is included so that the last key gets its entry. At an inner key the next ramp
        // writes the entry again from its own step 0.
        for (int step = 0; step <= length; ++step) {
            uchar* entry = palette + (from.index + step) * 4;
            entry[0] = rampChannel(step, blueStep, from.b);
            entry[1] = rampChannel(step, greenStep, from.g);
            entry[2] = rampChannel(step, redStep, from.r);
            entry[3] = 255;
        }
    }
}

void setPaletteBarSize(int* width, int* height)
{
    if (width)
        *width = kPaletteBarWidth;
    if (height)
        *height = kPaletteBarHeight;
}

void buildPaletteBar(const uchar* palette, uchar* bar)
{
    for (int entry = 0; entry < kPaletteEntryCount; ++entry) {
        // The rows fit the bar because the entry count equals the bar height; a change to one
        // constant needs the other to follow.
        uchar* row = bar + (kPaletteBarHeight - 1 - entry) * kPaletteBarWidth * 3;
        for (int pixel = 0; pixel < kPaletteBarWidth; ++pixel)
            std::memcpy(row + pixel * 3, palette + entry * 4, 3);
    }
}

void mapGrayThroughPalette(quint32* dst, const uchar* y8, size_t count, const uchar* palette)
{
    // A local table of words: one copy per frame, then one lookup per pixel.
    quint32 table[kPaletteEntryCount];
    for (int entry = 0; entry < kPaletteEntryCount; ++entry) {
        const uchar* bytes = palette + entry * 4;
        // Shifts give the same word value on any host byte order. The casts come first because a
        // promoted int would reach its sign bit when a byte of 128 or more is shifted by 24.
        table[entry] = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    }
    for (size_t pixel = 0; pixel < count; ++pixel)
        dst[pixel] = table[y8[pixel]];
}
