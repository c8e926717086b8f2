#include "calorix/irvideo/PictureConversion.h"

extern "C" {
#include <libavutil/imgutils.h>
}

namespace calorix::irvideo {

bool ensurePictureFrame(FramePtr& frame, AVPixelFormat format, int width, int height)
{
    if (width <= 0 || height <= 0 || format == AV_PIX_FMT_NONE)
        return false;
    if (frame && frame->data[0] && frame->format == format && frame->width == width && frame->height == height)
        return av_frame_make_writable(frame.get()) >= 0;
    frame = makeFrame();
    if (!frame)
        return false;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    // Alignment 0: FFmpeg picks the one its SIMD code needs, and pads the buffer.
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        frame.reset();
        return false;
    }
    return true;
}

int convertToBuffer(SwsContext* context, const AVFrame& source, AVPixelFormat output, int alignment, FramePtr& scratch,
                    std::vector<uint8_t>& packed)
{
    if (!context || !ensurePictureFrame(scratch, output, source.width, source.height))
        return 0;
    const int size = av_image_get_buffer_size(output, source.width, source.height, alignment);
    if (size <= 0)
        return 0;
    if (sws_scale(context, source.data, source.linesize, 0, source.height, scratch->data, scratch->linesize) !=
        source.height)
        return 0;
    if (packed.size() != size_t(size))
        packed.resize(size_t(size));
    const int copied = av_image_copy_to_buffer(packed.data(), size, scratch->data, scratch->linesize, output,
                                               source.width, source.height, alignment);
    return copied == size ? size : 0;
}

bool convertFromBuffer(SwsContext* context, const uint8_t* data, int64_t length, AVPixelFormat format, int width,
                       int height, int alignment, FramePtr& scratch, AVFrame& target)
{
    if (!context || !data || target.width != width || target.height != height)
        return false;
    const int size = av_image_get_buffer_size(format, width, height, alignment);
    if (size <= 0 || length < size || !ensurePictureFrame(scratch, format, width, height))
        return false;
    uint8_t* planes[4] = {};
    int strides[4] = {};
    if (av_image_fill_arrays(planes, strides, data, format, width, height, alignment) < 0)
        return false;
    av_image_copy(scratch->data, scratch->linesize, const_cast<const uint8_t**>(planes), strides, format, width,
                  height);
    return sws_scale(context, scratch->data, scratch->linesize, 0, height, target.data, target.linesize) == height;
}

} // namespace calorix::irvideo
