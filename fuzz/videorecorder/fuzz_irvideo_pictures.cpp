// The picture conversions of the recorder, the decoder and the live source at any width and height:
// a caller's packed picture of any recorder format into the encoder's YUV 4:2:0 frame, then that
// frame (or one in another decoder format) into any output format the decoder offers. The caller's
// buffers are sized exactly, so a read or write past them is caught; libswscale's SIMD converters
// do not stop at the end of a row.
#include "FuzzInput.h"
#include "calorix/irvideo/CodeTables.h"
#include "calorix/irvideo/PictureConversion.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

using namespace calorix::irvideo;

namespace {

const bool kQuiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
}();

// The recorder's and the decoder's picture codes (the decoder takes 0 and every unknown code as RGB24).
constexpr int32_t kPictureCodes[] = {0, 1, 2, 3, 4, 5, 20};
// What decoders hand the decoder's conversion, after it maps the full-range twins to these.
constexpr AVPixelFormat kDecodedFormats[] = {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV444P,
                                             AV_PIX_FMT_NV12, AV_PIX_FMT_GRAY8};

std::vector<uint8_t> filled(std::vector<uint8_t> pattern, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = pattern.empty() ? uint8_t(i * 7) : pattern[i % pattern.size()];
    return bytes;
}

// Every byte of every row of frame, padding included, from the pattern.
void fillFrame(AVFrame& frame, const std::vector<uint8_t>& pattern)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    for (int plane = 0; plane < 4 && frame.data[plane]; ++plane) {
        const bool isChroma = plane == 1 || plane == 2;
        const int rows = isChroma ? AV_CEIL_RSHIFT(frame.height, descriptor->log2_chroma_h) : frame.height;
        const size_t stride = size_t(frame.linesize[plane]);
        for (size_t at = 0; at < stride * size_t(rows); ++at)
            frame.data[plane][at] = pattern.empty() ? uint8_t(at * 13) : pattern[at % pattern.size()];
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)kQuiet;
    fuzzing::FuzzInput input(data, size);
    const int width = 1 + input.number() % 700;
    const int height = 1 + input.byte() % 64;
    const AVPixelFormat packedFormat = pixelFormatForCode(kPictureCodes[input.byte() % std::size(kPictureCodes)]);
    const AVPixelFormat decodedFormat = kDecodedFormats[input.byte() % std::size(kDecodedFormats)];
    const int32_t outputCode = kPictureCodes[input.byte() % std::size(kPictureCodes)];
    const AVPixelFormat output = pixelFormatForCode(outputCode);
    const std::vector<uint8_t> pattern = input.rest();

    // The recorder: the caller's picture, rows packed, into the encoder's frame.
    const int packedSize = av_image_get_buffer_size(packedFormat, width, height, 1);
    if (packedSize <= 0)
        __builtin_trap();
    const std::vector<uint8_t> picture = filled(pattern, size_t(packedSize));
    FramePtr encoderFrame;
    if (!ensurePictureFrame(encoderFrame, AV_PIX_FMT_YUV420P, width, height))
        return 0;
    ScaleContextPtr intoEncoder(sws_getContext(width, height, packedFormat, width, height, AV_PIX_FMT_YUV420P,
                                               SWS_BICUBIC, nullptr, nullptr, nullptr));
    FramePtr copiedInput;
    if (intoEncoder && !convertFromBuffer(intoEncoder.get(), picture.data(), int64_t(picture.size()), packedFormat,
                                          width, height, 1, copiedInput, *encoderFrame))
        __builtin_trap();
    // A picture one byte short is refused.
    if (intoEncoder && convertFromBuffer(intoEncoder.get(), picture.data(), int64_t(picture.size()) - 1, packedFormat,
                                         width, height, 1, copiedInput, *encoderFrame))
        __builtin_trap();

    // The decoder and the live source: a decoded frame into the caller's format, rows padded to 4
    // bytes (decoder) or packed (live source).
    FramePtr decoded;
    if (!ensurePictureFrame(decoded, decodedFormat, width, height))
        return 0;
    if (decodedFormat == AV_PIX_FMT_YUV420P)
        av_frame_copy(decoded.get(), encoderFrame.get());
    else
        fillFrame(*decoded, pattern);
    ScaleContextPtr intoCaller(
        sws_getContext(width, height, decodedFormat, width, height, output, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!intoCaller)
        return 0;
    FramePtr converted;
    for (const int alignment : {4, 1}) {
        std::vector<uint8_t> packed;
        const int length = convertToBuffer(intoCaller.get(), *decoded, output, alignment, converted, packed);
        if (length != av_image_get_buffer_size(output, width, height, alignment) || packed.size() != size_t(length))
            __builtin_trap();
        // The last byte of the picture: the buffer holds all of it.
        volatile uint8_t last = packed.back();
        (void)last;
    }
    return 0;
}
