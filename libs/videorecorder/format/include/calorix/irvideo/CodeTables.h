#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

namespace calorix::irvideo {

// Picture code -> FFmpeg pixel format: -1 gives none, unlisted codes RGB24. Code 40 (H.264 units)
// is never converted and reads as RGB24 like any other unlisted code.
AVPixelFormat pixelFormatForCode(int32_t code);

// Bytes per row of a packed picture of this code: 3 w or 4 w for the packed codes, w otherwise.
int64_t rowBytesForCode(int32_t code, int32_t width);

// Sample code <-> FFmpeg sample format, one to one for codes 0-7. Unlisted codes give none; FFmpeg
// formats without a code (double and 64-bit ones among them) give -1.
AVSampleFormat sampleFormatForCode(int32_t code);
int32_t codeForSampleFormat(AVSampleFormat format);

} // namespace calorix::irvideo
