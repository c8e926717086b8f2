/*
 * Maps integer codes to FFmpeg pixel and sample formats and gives the bytes in a picture row,
 * using plain lookups that hold no state.
 */
#include "calorix/irvideo/CodeTables.h"

#include <iterator>

namespace calorix::irvideo {

namespace {

// The index is the code and both sample format lookups use it, so reordering entries changes the
// codes in both directions.
constexpr AVSampleFormat kSampleFormatsByCode[] = {
    AV_SAMPLE_FMT_U8,  AV_SAMPLE_FMT_S16,  AV_SAMPLE_FMT_S32,  AV_SAMPLE_FMT_FLT,
    AV_SAMPLE_FMT_U8P, AV_SAMPLE_FMT_S16P, AV_SAMPLE_FMT_S32P, AV_SAMPLE_FMT_FLTP,
};

} // namespace

AVPixelFormat pixelFormatForCode(int32_t code)
{
    switch (code) {
    case -1:
        return AV_PIX_FMT_NONE;
    case 1:
        return AV_PIX_FMT_BGR24;
    case 2:
        return AV_PIX_FMT_ARGB;
    case 3:
        return AV_PIX_FMT_RGBA;
    case 4:
        return AV_PIX_FMT_ABGR;
    case 5:
        return AV_PIX_FMT_BGRA;
    case 20:
        return AV_PIX_FMT_YUV420P;
    // Code 0 lands here along with unknown codes; only -1 gives no format.
    default:
        return AV_PIX_FMT_RGB24;
    }
}

int64_t rowBytesForCode(int32_t code, int32_t width)
{
    switch (code) {
    case 0:
    case 1:
        return 3 * int64_t(width);
    case 2:
    case 3:
    case 4:
    case 5:
        return 4 * int64_t(width);
    // For code 20 this is one row of the Y plane, at one byte per pixel.
    default:
        return width;
    }
}

AVSampleFormat sampleFormatForCode(int32_t code)
{
    if (code < 0 || code >= int32_t(std::size(kSampleFormatsByCode)))
        return AV_SAMPLE_FMT_NONE;
    return kSampleFormatsByCode[code];
}

int32_t codeForSampleFormat(AVSampleFormat format)
{
    for (int32_t code = 0; code < int32_t(std::size(kSampleFormatsByCode)); ++code) {
        if (kSampleFormatsByCode[code] == format)
            return code;
    }
    return -1;
}

} // namespace calorix::irvideo
