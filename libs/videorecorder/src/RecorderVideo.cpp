// Pictures and H.264 units into the video stream.
#include "InfraredVideoRecorderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/FragmentedMp4.h"
#include "calorix/common/FrameRate.h"
#include "calorix/irvideo/CodeTables.h"
#include "calorix/irvideo/PictureConversion.h"

#include <cstring>

using namespace calorix::irvideo;
using calorix::debugOutput;
using calorix::debugPrintf;

namespace {

constexpr AVRational kRecorderPacketTimeBase = {1, 90000};
// The longest distance between two pictures of a file, in 1/90000: six hours.
constexpr int64_t kLongestPictureGap = calorix::kLongestPictureJumpUs / 1000000 * 90000;
static_assert(kLongestPictureGap == int64_t(6) * 3600 * 90000, "six hours");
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
    std::lock_guard<std::mutex> lock(m_lock);
    // Units are written from the first one's time on.
    packet->pts = fileTimeOf(time, frame.pts, !m_hasPictureTime);
    // A clock that steps back: the unit goes right after the one before, where the muxer takes it;
    // dropped, it would leave the units that refer to it undecodable.
    if (m_hasPictureTime && packet->pts <= m_lastPictureTime) {
        debugPrintf("video unit time %lld us is not after the last one's: written right after it",
                    static_cast<long long>(frame.pts));
        packet->pts = m_lastPictureTime + 1;
    }
    m_hasPictureTime = true;
    m_lastPictureTime = packet->pts;
    // Units carry no reordering, so decoding time is presentation time.
    packet->dts = packet->pts;
    return holdVideoPacket(std::move(packet));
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
    // The encoder and the muxer take only times that rise: a picture not after the last one is left
    // out. One after it by less than a tick of the file's clock (11 us) comes a tick after it.
    int64_t time =
        fileTimeOf(av_rescale_q(frame.timestamp, kMicroseconds, kRecorderPacketTimeBase), frame.timestamp, false);
    if (m_hasPictureTime && time <= m_lastPictureTime) {
        if (frame.timestamp <= m_lastPictureCameraUs) {
            debugPrintf("picture time %lld us is not after the last picture's: the picture is left out",
                        static_cast<long long>(frame.timestamp));
            return false;
        }
        time = m_lastPictureTime + 1;
    }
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
    picture->pts = time;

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
    m_hasPictureTime = true;
    m_lastPictureTime = time;
    m_lastPictureCameraUs = frame.timestamp;
    return encodeVideo(picture);
}

int64_t InfraredVideoRecorderPrivate::fileTimeOf(int64_t time, int64_t cameraUs, bool isFirstAtZero)
{
    // The muxer takes no time below zero, and an MP4 sample lasts at most 2^31 - 1 ticks (6.6 h at
    // 1/90000): beyond either it refuses a packet or stops the process.
    if (!m_hasPictureTime && (isFirstAtZero || time < 0 || time > kLongestPictureGap)) {
        if (!isFirstAtZero)
            debugPrintf("first picture time %lld us lies below zero or more than 6 h after it: the recording's "
                        "times start at it",
                        static_cast<long long>(cameraUs));
        m_pictureTimeShift = -time;
    }
    int64_t placed = time + m_pictureTimeShift;
    if (m_hasPictureTime && placed - m_lastPictureTime > kLongestPictureGap) {
        debugPrintf("picture time %lld us lies more than 6 h after the last one's: written 6 h after it",
                    static_cast<long long>(cameraUs));
        m_pictureTimeShift -= placed - m_lastPictureTime - kLongestPictureGap;
        placed = m_lastPictureTime + kLongestPictureGap;
    }
    return placed;
}

bool InfraredVideoRecorderPrivate::encodeVideo(const AVFrame* frame)
{
    if (avcodec_send_frame(m_videoEncoder.get(), frame) < 0)
        return false;
    bool written = true;
    for (;;) {
        PacketPtr packet = makePacket();
        if (!packet || avcodec_receive_packet(m_videoEncoder.get(), packet.get()) < 0)
            break;
        std::lock_guard<std::mutex> lock(m_lock);
        written = holdVideoPacket(std::move(packet)) && written;
    }
    return written;
}

bool InfraredVideoRecorderPrivate::holdVideoPacket(PacketPtr packet)
{
    if (!m_muxer || !isRecording())
        return false;
    bool written = true;
    if (m_heldVideoPacket) {
        const int64_t distance = packet->pts - m_heldVideoPacket->pts;
        written = writeHeldPicture(distance > 0 ? distance : lastPictureDuration());
    }
    m_hasVideoPacket = true;
    // IR frames go with the picture just encoded; a unit passed through counts once written.
    if (m_options.videoFormat != VideoFrameFormatH264)
        written = takeVideoTime(*packet) && written;
    m_heldVideoPacket = std::move(packet);
    return written;
}

int64_t InfraredVideoRecorderPrivate::lastPictureDuration() const
{
    return m_heldDuration > 0 ? m_heldDuration : framePeriod();
}

bool InfraredVideoRecorderPrivate::writeHeldPicture(int64_t duration)
{
    if (!m_heldVideoPacket)
        return true;
    m_heldDuration = duration;
    m_heldVideoPacket->duration = duration;
    const bool written = writeVideoPacket(m_heldVideoPacket.get());
    m_heldVideoPacket.reset();
    return written;
}

bool InfraredVideoRecorderPrivate::takeVideoTime(const AVPacket& packet)
{
    if (packet.flags & AV_PKT_FLAG_KEY)
        m_irKeyFramePending = true;
    if (packet.pts == m_lastVideoPts)
        return true;
    // The IR packets of the time before last until this one.
    const int64_t distance = packet.pts - m_lastVideoPts;
    m_lastVideoPts = packet.pts;
    return writeHeldIrPackets(distance > 0 ? distance : lastPictureDuration());
}

bool InfraredVideoRecorderPrivate::writeHeldIrPackets(int64_t duration)
{
    bool written = true;
    for (PacketPtr& packet : m_heldIrPackets) {
        packet->duration = duration;
        written = writeHeldIrPacket(packet.get()) && written;
    }
    m_heldIrPackets.clear();
    return written;
}

bool InfraredVideoRecorderPrivate::writeVideoPacket(AVPacket* packet)
{
    bool isIrWritten = true;
    if (m_options.videoFormat == VideoFrameFormatH264)
        isIrWritten = takeVideoTime(*packet);
    packet->stream_index = m_videoStream;
    if (m_annexBFilterOn && m_annexBFilter) {
        if (av_bsf_send_packet(m_annexBFilter.get(), packet) < 0) {
            m_annexBFilterOn = false;
        } else if (av_bsf_receive_packet(m_annexBFilter.get(), packet) < 0) {
            return false;
        }
    }
    const int64_t timeUs = av_rescale_q(packet->pts, kRecorderPacketTimeBase, kMicroseconds);
    av_packet_rescale_ts(packet, kRecorderPacketTimeBase, m_muxer->streams[m_videoStream]->time_base);
    const int written = av_interleaved_write_frame(m_muxer.get(), packet);
    if (written >= 0)
        m_indexWriter.afterVideoPacket(m_muxer.get(), timeUs);
    if (written < 0) {
        debugOutput("write video packet error:" + ffmpegErrorText(written));
        return false;
    }
    return isIrWritten;
}

void InfraredVideoRecorderPrivate::finishVideo()
{
    if (m_options.videoFormat != VideoFrameFormatH264 && m_videoEncoder)
        encodeVideo(nullptr);
    // The last picture has no successor to measure; it lasts as long as the one before it, and so
    // do the IR packets of its time.
    std::lock_guard<std::mutex> lock(m_lock);
    writeHeldPicture(lastPictureDuration());
    writeHeldIrPackets(lastPictureDuration());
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
