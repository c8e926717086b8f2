/*
 * Turns a decoded picture into the tightly packed planar 4:2:0 or 24-bit BGR pixels that the
 * callback records point to. Converters, frames and buffers are kept between calls and remade when
 * size or format changes. A record owns nothing: its pointers lead into these buffers or, for a
 * YUV picture that is already packed, into the caller's own frame. They hold only until the next
 * fill of the same kind, release, or the end of that frame.
 */
#include "PictureOutput.h"

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace calorix::livestream {

namespace {

// Both formats share one plane layout and differ in sample range only, so full-range pictures pass
// through with their range unchanged.
bool isPlanar420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// The cast to ptrdiff_t keeps the offset signed, so a negative source stride, which FFmpeg uses
// for bottom-up pictures, steps backwards.
void copyRows(uint8_t* target, size_t targetStride, const uint8_t* source, int sourceStride, size_t width, size_t rows)
{
    for (size_t row = 0; row < rows; ++row)
        std::memcpy(target + row * targetStride, source + static_cast<std::ptrdiff_t>(row) * sourceStride, width);
}

// Makes frame a picture of format and size unless it is one already; false when that fails.
bool ensurePicture(AVFrame*& frame, int format, int width, int height)
{
    if (frame != nullptr && frame->format == format && frame->width == width && frame->height == height)
        return true;
    av_frame_free(&frame);
    frame = av_frame_alloc();
    if (frame == nullptr)
        return false;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    // Alignment 0 lets FFmpeg choose, so rows may end in padding and linesize can exceed the row's
    // bytes.
    if (av_frame_get_buffer(frame, 0) < 0) {
        // Freed and nulled so that the next call does not take a frame without buffers for a
        // finished one.
        av_frame_free(&frame);
        return false;
    }
    return true;
}

} // namespace

PictureOutput::~PictureOutput()
{
    release();
}

void PictureOutput::release()
{
    sws_freeContext(m_rgbConverter);
    m_rgbConverter = nullptr;
    sws_freeContext(m_yuvConverter);
    m_yuvConverter = nullptr;
    av_frame_free(&m_rgbPicture);
    av_frame_free(&m_yuvPicture);
    m_rgbCompact = {};
    m_yPlane = {};
    m_uPlane = {};
    m_vPlane = {};
}

void PictureOutput::fillYuv(const AVFrame* picture, LiveVideoStreamYUVCallBack& record)
{
    const int width = picture->width;
    const int height = picture->height;
    record.width = width;
    record.height = height;
    // Only unpadded planes are handed out directly. At width 5 a chroma row holds 3 samples, not 5
    // / 2 = 2, so odd widths take the copy below.
    if (isPlanar420(picture->format) && picture->linesize[0] == width && picture->linesize[1] == width / 2 &&
        picture->linesize[2] == width / 2) {
        record.y = picture->data[0];
        record.u = picture->data[1];
        record.v = picture->data[2];
        return;
    }
    const AVFrame* source = picture;
    if (!isPlanar420(picture->format)) {
        // Converted into a frame of its own first: the conversion makes (width + 1) / 2 chroma
        // samples a row and (height + 1) / 2 rows, more than the record's planes hold at odd sizes.
        m_yuvConverter =
            sws_getCachedContext(m_yuvConverter, width, height, static_cast<AVPixelFormat>(picture->format), width,
                                 height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (m_yuvConverter == nullptr || !ensurePicture(m_yuvPicture, AV_PIX_FMT_YUV420P, width, height)) {
            // The size stays set on failure, so null planes are the only sign of it.
            record.y = record.u = record.v = nullptr;
            return;
        }
        sws_scale(m_yuvConverter, picture->data, picture->linesize, 0, height, m_yuvPicture->data,
                  m_yuvPicture->linesize);
        source = m_yuvPicture;
    }
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    m_yPlane.resize(w * h);
    // Halves round down: a 5 x 5 picture gives 2 x 2 chroma samples, and the copy leaves out the
    // source's third column and row.
    m_uPlane.resize((w / 2) * (h / 2));
    m_vPlane.resize(m_uPlane.size());
    copyRows(m_yPlane.data(), w, source->data[0], source->linesize[0], w, h);
    copyRows(m_uPlane.data(), w / 2, source->data[1], source->linesize[1], w / 2, h / 2);
    copyRows(m_vPlane.data(), w / 2, source->data[2], source->linesize[2], w / 2, h / 2);
    record.y = m_yPlane.data();
    record.u = m_uPlane.data();
    record.v = m_vPlane.data();
}

bool PictureOutput::fillRgb(const AVFrame* picture, LiveVideoStreamRGBCallBack& record)
{
    const int width = picture->width;
    const int height = picture->height;
    record.width = width;
    record.height = height;
    // Cleared first, so each false return leaves no pointer from an earlier picture.
    record.pixels = nullptr;
    m_rgbConverter = sws_getCachedContext(m_rgbConverter, width, height, static_cast<AVPixelFormat>(picture->format),
                                          width, height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m_rgbConverter == nullptr)
        return false;
    if (!ensurePicture(m_rgbPicture, AV_PIX_FMT_BGR24, width, height))
        return false;
    sws_scale(m_rgbConverter, picture->data, picture->linesize, 0, height, m_rgbPicture->data, m_rgbPicture->linesize);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // A 640 pixel row takes 1920 bytes; when the stride is exactly that, the frame is handed out
    // without a second copy.
    if (static_cast<size_t>(m_rgbPicture->linesize[0]) == rowBytes) {
        record.pixels = m_rgbPicture->data[0];
        return true;
    }
    m_rgbCompact.resize(rowBytes * static_cast<size_t>(height));
    copyRows(m_rgbCompact.data(), rowBytes, m_rgbPicture->data[0], m_rgbPicture->linesize[0], rowBytes,
             static_cast<size_t>(height));
    record.pixels = m_rgbCompact.data();
    return true;
}

} // namespace calorix::livestream
