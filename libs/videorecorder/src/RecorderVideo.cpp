// Pictures and H.264 units into the video stream.
#include "InfraredVideoRecorderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/FragmentedMp4.h"
#include "calorix/irvideo/CodeTables.h"
#include "calorix/irvideo/PictureConversion.h"

#include <cstring>

using namespace calorix::irvideo;
using calorix::debugOutput;

namespace {

constexpr AVRational kRecorderPacketTimeBase = {1, 90000};
constexpr int kNalTypeNonKeySlice = 1;
// A unit begins with a four-byte start code; its fifth byte is the NAL header.
constexpr int kNalHeaderOffset = 4;

int64_t yuv420Bytes(int64_t width, int64_t height)
{
    return width * height + 2 * ((width + 1) / 2) * ((height + 1) / 2);
}

} // namespace

bool InfraredVideoRecorderPrivate::writeVideoFrame(const OrvelVideoFrameData& frame)
{
    if (!isRecording())
        return false;
    if (frame.format != m_options.videoFormat || frame.width != m_options.width || frame.height != m_options.height ||
        !frame.data)
        return false;
    if (frame.format == VideoFrameFormatH264)
        return writePassThroughUnit(frame);
    return encodePicture(frame);
}

bool InfraredVideoRecorderPrivate::writePassThroughUnit(const OrvelVideoFrameData& frame)
{
    if (frame.length <= kNalHeaderOffset)
        return false;
    const int nalType = frame.data[kNalHeaderOffset] & 0x1f;
    if (nalType == kNalTypeNonKeySlice && !m_firstKeyFrameSeen)
        return true;
    m_firstKeyFrameSeen = true;

    PacketPtr packet = makePacket();
    if (!packet || av_new_packet(packet.get(), frame.length) < 0)
        return false;
    std::memcpy(packet->data, frame.data, size_t(frame.length));
    if (nalType != kNalTypeNonKeySlice)
        packet->flags |= AV_PKT_FLAG_KEY;
    const int64_t time = av_rescale_q(frame.pts, kMicroseconds, kRecorderPacketTimeBase);
    bool written = true;
    if (!m_heldVideoPacket) {
        m_firstVideoPts = time;
        packet->pts = 0;
    } else {
        packet->pts = time - m_firstVideoPts;
        m_heldDuration = packet->pts - m_heldVideoPacket->pts;
        m_heldVideoPacket->duration = m_heldDuration;
        written = writeVideoPacket(m_heldVideoPacket.get());
    }
    // Units carry no reordering, so decoding time is presentation time.
    packet->dts = packet->pts;
    m_heldVideoPacket = std::move(packet);
    return written;
}

bool InfraredVideoRecorderPrivate::encodePicture(const OrvelVideoFrameData& frame)
{
    const int64_t width = frame.width;
    const int64_t height = frame.height;
    const int64_t needed = frame.format == VideoFrameFormatYuv420p
                               ? yuv420Bytes(width, height)
                               : rowBytesForCode(frame.format, frame.width) * height;
    if (frame.length < needed || (frame.format != VideoFrameFormatYuv420p && !m_pictureConverter))
        return false;
    m_firstKeyFrameSeen = true;

    AVFrame* picture = m_videoFrame.get();
    if (!picture->data[0]) {
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = frame.width;
        picture->height = frame.height;
        if (av_frame_get_buffer(picture, 0) < 0)
            return false;
    }
    // The encoder may still hold the last picture's buffers.
    if (av_frame_make_writable(picture) < 0)
        return false;
    picture->pts = av_rescale_q(frame.timestamp, kMicroseconds, kRecorderPacketTimeBase);

    if (frame.format == VideoFrameFormatYuv420p) {
        const uint8_t* source = frame.data;
        const int64_t chromaWidth = (width + 1) / 2;
        const int64_t chromaHeight = (height + 1) / 2;
        const int64_t planeWidths[3] = {width, chromaWidth, chromaWidth};
        const int64_t planeHeights[3] = {height, chromaHeight, chromaHeight};
        for (int plane = 0; plane < 3; ++plane) {
            // Row by row: the encoder's rows may be longer than the picture's.
            for (int64_t row = 0; row < planeHeights[plane]; ++row) {
                std::memcpy(picture->data[plane] + row * picture->linesize[plane], source, size_t(planeWidths[plane]));
                source += planeWidths[plane];
            }
        }
    } else {
        // The caller's rows are packed back to back.
        if (!convertFromBuffer(m_pictureConverter.get(), frame.data, frame.length, pixelFormatForCode(frame.format),
                               frame.width, frame.height, 1, m_packedPicture, *picture))
            return false;
    }
    return encodeVideo(picture);
}

bool InfraredVideoRecorderPrivate::encodeVideo(const AVFrame* frame)
{
    if (avcodec_send_frame(m_videoEncoder.get(), frame) < 0)
        return false;
    PacketPtr packet = makePacket();
    bool written = true;
    while (packet && avcodec_receive_packet(m_videoEncoder.get(), packet.get()) >= 0) {
        if (packet->duration <= 0)
            packet->duration = framePeriod();
        written = writeVideoPacket(packet.get()) && written;
        av_packet_unref(packet.get());
    }
    return written;
}

bool InfraredVideoRecorderPrivate::writeVideoPacket(AVPacket* packet)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_muxer || !isRecording())
        return false;
    m_lastVideoPts = packet->pts;
    packet->stream_index = m_videoStream;
    if (m_annexBFilterOn && m_annexBFilter) {
        if (av_bsf_send_packet(m_annexBFilter.get(), packet) < 0) {
            m_annexBFilterOn = false;
        } else if (av_bsf_receive_packet(m_annexBFilter.get(), packet) < 0) {
            return false;
        }
    }
    if (packet->flags & AV_PKT_FLAG_KEY)
        m_irKeyFramePending = true;
    av_packet_rescale_ts(packet, kRecorderPacketTimeBase, m_muxer->streams[m_videoStream]->time_base);
    const int written = av_interleaved_write_frame(m_muxer.get(), packet);
    if (written >= 0)
        m_indexWriter.afterVideoPacket(m_muxer.get());
    if (written < 0) {
        debugOutput("write video packet error:" + ffmpegErrorText(written));
        return false;
    }
    return true;
}

void InfraredVideoRecorderPrivate::finishVideo()
{
    if (m_options.videoFormat == VideoFrameFormatH264) {
        if (m_heldVideoPacket) {
            // The last unit has no successor to measure; it lasts as long as the one before it.
            m_heldVideoPacket->duration = m_heldDuration > 0 ? m_heldDuration : framePeriod();
            writeVideoPacket(m_heldVideoPacket.get());
            m_heldVideoPacket.reset();
        }
        return;
    }
    if (m_videoEncoder)
        encodeVideo(nullptr);
}

bool InfraredVideoRecorderPrivate::writeVideoH264Header(const char* data, int length)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!isRecording() || !data || length <= 0 || m_options.videoFormat != VideoFrameFormatH264)
        return false;
    AVCodecParameters* parameters = m_muxer->streams[m_videoStream]->codecpar;
    auto* extradata = static_cast<uint8_t*>(av_mallocz(size_t(length) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!extradata)
        return false;
    std::memcpy(extradata, data, size_t(length));
    av_freep(&parameters->extradata);
    parameters->extradata = extradata;
    parameters->extradata_size = length;
    return true;
}
