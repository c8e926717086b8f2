/*
 * Converts pictures between an FFmpeg frame and a tightly defined byte buffer with a given row
 * alignment. Both directions go through a scratch frame that ensurePictureFrame keeps between
 * calls and makes anew when format or size changes. The scale context comes from the caller and
 * has to fit the formats and sizes passed along with it.
 */
#include "calorix/irvideo/PictureConversion.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstring>

namespace calorix::irvideo {

bool ensurePictureFrame(FramePtr& frame, AVPixelFormat format, int width, int height)
{
    if (width <= 0 || height <= 0 || format == AV_PIX_FMT_NONE)
        return false;
    // A frame that fits is reused. If its buffer is shared, av_frame_make_writable gives it one of
    // its own, so that writing does not alter the picture another holder still sees.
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

// Returns the byte count, or 0 on failure. On success data points into scratch or into packed, so
// it holds only until either is changed or reused.
int convertToPacked(SwsContext* context, const AVFrame& source, AVPixelFormat output, int alignment, FramePtr& scratch,
                    std::vector<uint8_t>& packed, const uint8_t*& data)
{
    data = nullptr;
    if (!context || !ensurePictureFrame(scratch, output, source.width, source.height))
        return 0;
    const int size = av_image_get_buffer_size(output, source.width, source.height, alignment);
    if (size <= 0)
        return 0;
    if (sws_scale(context, source.data, source.linesize, 0, source.height, scratch->data, scratch->linesize) !=
        source.height)
        return 0;
    // One plane whose rows are exactly a row of the packed layout: the frame's bytes are that layout.
    const int rowBytes = av_image_get_linesize(output, source.width, 0);
    // BGR24 at 640x480 with alignment 1 has 1920-byte rows and 921600 bytes; if the frame's rows
    // are also 1920 bytes apart, the copy is spared. At width 642 with alignment 4 the 1926-byte
    // rows are padded to 1928, so the sizes differ and the rows are copied.
    if (av_pix_fmt_count_planes(output) == 1 && rowBytes > 0 && scratch->linesize[0] == rowBytes &&
        int64_t(rowBytes) * source.height == size) {
        data = scratch->data[0];
        return size;
    }
    if (packed.size() != size_t(size))
        packed.resize(size_t(size));
    const int copied = av_image_copy_to_buffer(packed.data(), size, scratch->data, scratch->linesize, output,
                                               source.width, source.height, alignment);
    if (copied != size)
        return 0;
    data = packed.data();
    return size;
}

int convertToBuffer(SwsContext* context, const AVFrame& source, AVPixelFormat output, int alignment, FramePtr& scratch,
                    std::vector<uint8_t>& packed)
{
    const uint8_t* data = nullptr;
    const int size = convertToPacked(context, source, output, alignment, scratch, packed, data);
    if (size <= 0)
        return 0;
    // The result still lies in the scratch frame, so it is copied; after success the picture is in
    // packed either way.
    if (data != packed.data()) {
        if (packed.size() != size_t(size))
            packed.resize(size_t(size));
        std::memcpy(packed.data(), data, size_t(size));
    }
    return size;
}

bool convertFromBuffer(SwsContext* context, const uint8_t* data, int64_t length, AVPixelFormat format, int width,
                       int height, int alignment, FramePtr& scratch, AVFrame& target)
{
    if (!context || !data || target.width != width || target.height != height)
        return false;
    const int size = av_image_get_buffer_size(format, width, height, alignment);
    // A longer buffer is accepted and its surplus ignored; a shorter one would be read past its
    // end.
    if (size <= 0 || length < size || !ensurePictureFrame(scratch, format, width, height))
        return false;
    uint8_t* planes[4] = {};
    int strides[4] = {};
    // Only works out plane pointers into the caller's buffer; the copy into scratch follows, so
    // that the scaler reads from a buffer with FFmpeg's own alignment and padding.
    if (av_image_fill_arrays(planes, strides, data, format, width, height, alignment) < 0)
        return false;
    av_image_copy(scratch->data, scratch->linesize, const_cast<const uint8_t**>(planes), strides, format, width,
                  height);
    return sws_scale(context, scratch->data, scratch->linesize, 0, height, target.data, target.linesize) == height;
}

} // namespace calorix::irvideo
