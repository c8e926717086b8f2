/*
 * Ties an AVFrame's lifetime to the object that hands out its size and pixels, giving zeros or
 * null without a frame.
 */
#include "Decodrix.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace decodrix {

VideoFrame::VideoFrame(int64_t frameIndex, int64_t presentationUs, AVFrame* rgb)
    : index(frameIndex), timestampUs(presentationUs), m_rgb(rgb)
{
}

VideoFrame::~VideoFrame()
{
    av_frame_free(&m_rgb);
}

int VideoFrame::width() const
{
    return m_rgb ? m_rgb->width : 0;
}

int VideoFrame::height() const
{
    return m_rgb ? m_rgb->height : 0;
}

int VideoFrame::lineSize() const
{
    // Bytes from one row to the next; padding can make it more than width * 3.
    return m_rgb ? m_rgb->linesize[0] : 0;
}

const uint8_t* VideoFrame::rgbData() const
{
    return m_rgb ? m_rgb->data[0] : nullptr;
}

} // namespace decodrix
