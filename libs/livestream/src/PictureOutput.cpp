#include "PictureOutput.h"

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace calorix::livestream {

namespace {

bool isPlanar420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

void copyRows(uint8_t* target, size_t targetStride, const uint8_t* source, int sourceStride, size_t width, size_t rows)
{
    for (size_t row = 0; row < rows; ++row)
        std::memcpy(target + row * targetStride, source + static_cast<std::ptrdiff_t>(row) * sourceStride, width);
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
    if (isPlanar420(picture->format) && picture->linesize[0] == width && picture->linesize[1] == width / 2 &&
        picture->linesize[2] == width / 2) {
        record.y = picture->data[0];
        record.u = picture->data[1];
        record.v = picture->data[2];
        return;
    }
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    m_yPlane.resize(w * h);
    m_uPlane.resize((w / 2) * (h / 2));
    m_vPlane.resize(m_uPlane.size());
    if (isPlanar420(picture->format)) {
        copyRows(m_yPlane.data(), w, picture->data[0], picture->linesize[0], w, h);
        copyRows(m_uPlane.data(), w / 2, picture->data[1], picture->linesize[1], w / 2, h / 2);
        copyRows(m_vPlane.data(), w / 2, picture->data[2], picture->linesize[2], w / 2, h / 2);
    } else {
        m_yuvConverter =
            sws_getCachedContext(m_yuvConverter, width, height, static_cast<AVPixelFormat>(picture->format), width,
                                 height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (m_yuvConverter == nullptr) {
            record.y = record.u = record.v = nullptr;
            return;
        }
        uint8_t* planes[4] = {m_yPlane.data(), m_uPlane.data(), m_vPlane.data(), nullptr};
        const int strides[4] = {width, width / 2, width / 2, 0};
        sws_scale(m_yuvConverter, picture->data, picture->linesize, 0, height, planes, strides);
    }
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
    record.pixels = nullptr;
    m_rgbConverter = sws_getCachedContext(m_rgbConverter, width, height, static_cast<AVPixelFormat>(picture->format),
                                          width, height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m_rgbConverter == nullptr)
        return false;
    if (m_rgbPicture == nullptr || m_rgbPicture->width != width || m_rgbPicture->height != height) {
        av_frame_free(&m_rgbPicture);
        m_rgbPicture = av_frame_alloc();
        if (m_rgbPicture == nullptr)
            return false;
        m_rgbPicture->format = AV_PIX_FMT_BGR24;
        m_rgbPicture->width = width;
        m_rgbPicture->height = height;
        if (av_frame_get_buffer(m_rgbPicture, 0) < 0) {
            av_frame_free(&m_rgbPicture);
            return false;
        }
    }
    sws_scale(m_rgbConverter, picture->data, picture->linesize, 0, height, m_rgbPicture->data, m_rgbPicture->linesize);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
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
