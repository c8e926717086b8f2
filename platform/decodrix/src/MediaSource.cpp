/*
 * Opens a video from a file or from memory, decodes its video stream picture by picture and
 * converts pictures to RGB. Opening checks the raw bytes first and then hands them to FFmpeg
 * through an AVIOContext whose callbacks read and seek the ByteSource. After that, pull() yields a
 * picture, indexOf() numbers it and toRgb() converts it, while seekBefore() repositions the input
 * between pulls. indexOf() has to come before toRgb(), since a picture without a timestamp gets
 * its time from the index remembered there. Blocking work polls givesUp() and so ends on an
 * interrupt or, while opening, on the settings' wish or a stall.
 */
#include "MediaSource.h"

#include "ByteSource.h"
#include "SampleCountCheck.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/Mp4IndexCheck.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace decodrix::detail {

namespace {

constexpr int kIoBufferBytes = 32768;
// Containers of ordinary video files. Playlist and concatenation demuxers stay out: they open
// further files or addresses named inside the input.
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts,flv,asf";
// Frame indices and counts stay within int, which callers show and count frames in; timestamps
// within about 30 years.
constexpr double kLargestIndex = 2147483647.0;
constexpr double kLargestTimestampUs = 1e15;

int readBytes(void* opaque, uint8_t* buffer, int size)
{
    return static_cast<ByteSource*>(opaque)->read(buffer, size);
}

int64_t seekBytes(void* opaque, int64_t offset, int whence)
{
    // whence is passed on as it comes, which includes FFmpeg's AVSEEK_SIZE, a question for the
    // size and not a move.
    return static_cast<ByteSource*>(opaque)->seek(offset, whence);
}

// The MP4 index check over the source; the source's position is left anywhere. A source whose last
// box is a cut-short index box ends before it (Mp4IndexCheck.h), so its whole fragments play.
bool hasDamagedIndex(ByteSource& bytes)
{
    // All or nothing: a read may deliver less than asked, so it is repeated until the length is
    // met, and an end or error before that counts as failure. Pieces of at most 1 MiB keep each
    // length within int.
    const auto readAt = [&bytes](uint64_t offset, void* buffer, size_t length) {
        if (bytes.seek(int64_t(offset), SEEK_SET) != int64_t(offset))
            return false;
        auto* target = static_cast<uint8_t*>(buffer);
        while (length > 0) {
            const int got = bytes.read(target, int(std::min<size_t>(length, 1 << 20)));
            if (got <= 0)
                return false;
            target += got;
            length -= size_t(got);
        }
        return true;
    };
    uint64_t playableEnd = uint64_t(bytes.size());
    const calorix::Mp4IndexVerdict verdict = calorix::checkMp4Index(readAt, uint64_t(bytes.size()), {}, &playableEnd);
    // playableEnd starts out as the full size, so the source keeps its end unless the check moved
    // it.
    if (verdict == calorix::Mp4IndexVerdict::Sound && playableEnd > 0)
        bytes.endAt(int64_t(playableEnd));
    return verdict == calorix::Mp4IndexVerdict::Broken;
}

int interrupted(void* opaque)
{
    // FFmpeg abandons its blocking call when this is not 0; av_read_frame then reports
    // AVERROR_EXIT, which pull() turns into Interrupted.
    return static_cast<const MediaSource*>(opaque)->givesUp() ? 1 : 0;
}

int64_t clampedRound(double value, double limit)
{
    // NaN and infinity become 0, and clamping comes before rounding because llround has no defined
    // result beyond its range. With limit 2147483647, 49.98 gives 50 and 3e9 gives the limit.
    if (!std::isfinite(value))
        return 0;
    return std::llround(std::clamp(value, -limit, limit));
}

} // namespace

MediaSource::MediaSource(const std::atomic<bool>& interrupt) : m_interrupt(interrupt) {}

MediaSource::~MediaSource()
{
    close();
}

void MediaSource::close()
{
    // An open that failed because a read waited the stall limit ended at it, whatever FFmpeg made
    // of the failed read.
    if (m_isOpening && hasReadStalled())
        m_hasOpenStalled = true;
    // These calls accept null, so an open that failed halfway can be cleaned up here too. m_bytes
    // goes last, since m_io and through it m_format refer to it.
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    av_packet_free(&m_packet);
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
    if (m_io) {
        av_freep(&m_io->buffer); // FFmpeg may have replaced the buffer it was given
        avio_context_free(&m_io);
    }
    m_bytes.reset();
    m_streamIndex = -1;
    m_property = VideoProperty();
    m_flushSent = false;
    m_lastIndex = -1;
}

std::string MediaSource::open(const DecoderSettingsBase& settings)
{
    // Runs before m_isOpening is set, so a stall of the previous file is not taken for one of this
    // open.
    close();
    m_openGivesUp = settings.openGivesUp;
    m_hasOpenStalled = false;
    m_isOpening = true;
    std::string reason = openInput(settings);
    // Given up or stalled while it opened: FFmpeg may keep what it had read and call that the file.
    if (reason.empty() && (givesUp() || hasReadStalled())) {
        // The reason is chosen before close(), which drops the m_bytes that hasReadStalled() asks.
        // m_isOpening is still true there, so close() records the stall.
        reason = hasReadStalled() ? "its disk did not answer" : "given up";
        close();
    }
    m_isOpening = false;
    return reason;
}

bool MediaSource::hasReadStalled() const
{
    return m_bytes && m_bytes->hasStalled();
}

bool MediaSource::givesUp() const
{
    if (m_interrupt.load())
        return true;
    // Once the file is open, the interrupt alone counts here.
    if (!m_isOpening)
        return false;
    if (m_openGivesUp && m_openGivesUp())
        return true;
    // Asked on the opening thread, also while a read waits: a disk or share that stopped answering.
    if (m_bytes && m_bytes->sinceLastDelivery() >= m_openStallLimit)
        m_hasOpenStalled = true;
    // Stays true until the next open(), even if the disk delivers again meanwhile.
    return m_hasOpenStalled.load();
}

std::string MediaSource::openInput(const DecoderSettingsBase& settings)
{
    std::string reason;
    if (settings.sourceType == "file") {
        if (settings.path.empty())
            return "empty path";
        m_bytes = openFileSource(
            settings.path, [this] { return givesUp(); }, reason);
    } else if (settings.sourceType == "memory") {
        m_bytes = openMemorySource(settings.memoryData, settings.memorySize);
    } else {
        return "unknown source type \"" + settings.sourceType + "\"";
    }
    if (!m_bytes)
        return reason;
    // A 1000-byte file may claim 1000 samples but not 1001. The test runs before FFmpeg sees the
    // input.
    if (claimedSampleCount(*m_bytes) > uint64_t(m_bytes->size())) {
        close();
        return "claims more samples than the file holds";
    }
    // Some damaged indexes hold FFmpeg's reader for minutes of CPU without a read it could
    // interrupt: a track header that names no track of the fragments, say.
    if (hasDamagedIndex(*m_bytes)) {
        close();
        // A check whose reads were given up can look like damage, so the two are told apart. This
        // works after close() because a stall was noted in m_hasOpenStalled.
        return givesUp() ? "given up" : "damaged index";
    }
    // The checks moved the position, and FFmpeg starts reading from wherever the source stands.
    m_bytes->seek(0, SEEK_SET);

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
    m_io = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 0, m_bytes.get(), &readBytes, nullptr, &seekBytes)
                  : nullptr;
    m_format = m_io ? avformat_alloc_context() : nullptr;
    if (!m_format) {
        // Without a context nobody owns the buffer yet; with one, close() frees it through m_io.
        if (!m_io)
            av_free(buffer);
        close();
        return "out of memory";
    }
    m_format->pb = m_io;
    // Keeps avformat_close_input from closing m_io, which close() frees itself.
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    m_format->interrupt_callback.callback = &interrupted;
    m_format->interrupt_callback.opaque = this;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    // No protocol at all: the input is our own context, and nothing inside it may open another.
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    // On failure this frees m_format and sets it to null, so the close() below does not free it
    // again.
    const int opened = avformat_open_input(&m_format, "", nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        close();
        return "unknown or unreadable container";
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
        close();
        return "no stream information";
    }
    m_streamIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_streamIndex < 0) {
        close();
        return "no video stream";
    }
    const AVStream* stream = m_format->streams[m_streamIndex];
    // Zero or a negative limit means the default, not unlimited.
    const int64_t maxPixels = settings.maxPixels > 0 ? settings.maxPixels : DecoderSettingsBase::kDefaultMaxPixels;
    if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0) {
        close();
        return "no picture size";
    }
    // Multiplied as 64 bits: 65536 x 65536 is 4294967296, which does not fit an int.
    if (int64_t(stream->codecpar->width) * stream->codecpar->height > maxPixels) {
        close();
        return "pictures too large";
    }
    const char* codecName = avcodec_get_name(stream->codecpar->codec_id);
    // Takes the decoder that bears the codec's own name, such as h264, and not whichever one is
    // registered for the codec ID.
    const AVCodec* codec = avcodec_find_decoder_by_name(codecName);
    if (!codec) {
        close();
        return std::string("no decoder named ") + codecName;
    }
    m_decoder = avcodec_alloc_context3(codec);
    m_packet = av_packet_alloc();
    if (!m_decoder || !m_packet || avcodec_parameters_to_context(m_decoder, stream->codecpar) < 0) {
        close();
        return "out of memory";
    }
    // One decoding thread: the decode thread itself, so a file costs one core and its frames come
    // without frame-threading delay.
    m_decoder->thread_count = 1;
    m_decoder->pkt_timebase = stream->time_base;
    // The size check above saw the container's figures; this also holds for a size the stream
    // itself announces later.
    m_decoder->max_pixels = maxPixels;
    if (avcodec_open2(m_decoder, codec, nullptr) < 0) {
        close();
        return std::string("decoder ") + codecName + " does not open";
    }

    m_timeBaseSeconds = av_q2d(stream->time_base);
    // seekBefore() divides by the time base, so it must be positive and finite.
    if (!std::isfinite(m_timeBaseSeconds) || m_timeBaseSeconds <= 0.0)
        m_timeBaseSeconds = 1.0 / 90000.0;
    // Indices and times count from here, so a stream that starts late still begins at frame 0.
    m_startTime = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    m_property.width = stream->codecpar->width;
    m_property.height = stream->codecpar->height;
    m_property.frameRate = calorix::usableFrameRate(av_q2d(stream->avg_frame_rate), av_q2d(stream->r_frame_rate));
    if (stream->nb_frames > 0) {
        m_property.frameCount = std::min<int64_t>(stream->nb_frames, int64_t(kLargestIndex));
    } else {
        // Without a frame count it is estimated from the stream's duration, else the container's:
        // 10 seconds at 29.97 give 299.7 and so 300. With neither it stays 0, meaning unknown.
        double seconds = 0.0;
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            seconds = double(stream->duration) * m_timeBaseSeconds;
        else if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
            seconds = double(m_format->duration) / AV_TIME_BASE;
        m_property.frameCount = std::max<int64_t>(0, clampedRound(seconds * m_property.frameRate, kLargestIndex));
    }
    return {};
}

PullResult MediaSource::pull(AVFrame* picture)
{
    for (;;) {
        if (m_interrupt.load())
            return PullResult::Interrupted;
        // The decoder is emptied before it is fed, as one packet may yield several pictures or
        // none.
        const int received = avcodec_receive_frame(m_decoder, picture);
        if (received == 0)
            return PullResult::Picture;
        if (received == AVERROR_EOF)
            return PullResult::End;
        // EAGAIN asks for input, so the packet sent further down finds the decoder ready to take
        // it.
        if (received != AVERROR(EAGAIN))
            return PullResult::Failed;

        const int read = av_read_frame(m_format, m_packet);
        if (read == AVERROR_EXIT)
            return PullResult::Interrupted;
        if (read == AVERROR_EOF) {
            if (m_flushSent)
                return PullResult::End;
            // Reading simply stops at the end of a truncated file, so the index decides whether
            // this is a real end or missing data.
            if (inputShorterThanIndex())
                return PullResult::Failed;
            // Drain the frames the decoder still holds; receive then ends with AVERROR_EOF.
            avcodec_send_packet(m_decoder, nullptr);
            // The decoder accepts no packet after this until seekBefore() flushes it and clears
            // the flag.
            m_flushSent = true;
            continue;
        }
        if (read < 0)
            return PullResult::Failed;
        if (m_packet->stream_index != m_streamIndex) {
            av_packet_unref(m_packet);
            continue;
        }
        // A packet cut short by the end of the input: the file was truncated there.
        if ((m_packet->flags & AV_PKT_FLAG_CORRUPT) && avio_feof(m_io)) {
            av_packet_unref(m_packet);
            return PullResult::Failed;
        }
        // A packet the decoder refuses is skipped, like any damaged picture.
        avcodec_send_packet(m_decoder, m_packet);
        // The same packet serves each read, so its data is released on every path before the next
        // one.
        av_packet_unref(m_packet);
    }
}

bool MediaSource::inputShorterThanIndex() const
{
    const AVStream* stream = m_format->streams[m_streamIndex];
    const int64_t size = m_bytes->size();
    const int entries = avformat_index_get_entries_count(stream);
    for (int i = 0; i < entries; ++i) {
        const AVIndexEntry* entry = avformat_index_get_entry(const_cast<AVStream*>(stream), i);
        // In a file of 1000 bytes, an entry of 200 bytes at 900 ends at 1100 and tells of missing
        // data. Without index entries the answer is false and the end counts as real.
        if (entry && entry->pos >= 0 && entry->pos + int64_t(entry->size) > size)
            return true;
    }
    return false;
}

bool MediaSource::seekBefore(int64_t index)
{
    // indexOf() rounds, so frame 50 begins at 49.5: at 25 frames a second that is 1.98 s, or about
    // 178200 ticks of 1/90000 s. Aiming there keeps a picture with a slightly early timestamp
    // within reach.
    const double seconds = std::max(0.0, (double(index) - 0.5) / m_property.frameRate);
    const double offset = seconds / m_timeBaseSeconds;
    int64_t target = m_startTime;
    // Guards both the conversion and the addition against overflow; an offset beyond the range
    // leaves the target at the start.
    if (std::isfinite(offset) && offset < 9e18 - double(std::max<int64_t>(m_startTime, 0)))
        target += int64_t(offset);
    // The target is also the upper bound, so the input does not land behind the wanted frame.
    int result = avformat_seek_file(m_format, m_streamIndex, std::numeric_limits<int64_t>::min(), target, target, 0);
    if (result < 0) // before the first key frame, or no index: the key frame nearest the start
        result = avformat_seek_file(m_format, m_streamIndex, std::numeric_limits<int64_t>::min(), m_startTime,
                                    std::numeric_limits<int64_t>::max(), 0);
    if (result < 0)
        return false;
    // Drops pictures of the old position and lets a decoder that was already drained take packets
    // again.
    avcodec_flush_buffers(m_decoder);
    m_flushSent = false;
    m_lastIndex = -1;
    return true;
}

int64_t MediaSource::indexOf(const AVFrame* picture)
{
    int64_t timestamp = picture->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE)
        timestamp = picture->pts;
    // Without any timestamp the picture is counted as the one after the last.
    if (timestamp == AV_NOPTS_VALUE)
        return m_lastIndex = m_lastIndex + 1;
    // With start 3000, time base 1/90000 and 25 frames a second, timestamp 183000 is 2 s and frame
    // 50. A picture before the start can get a negative index. Subtracting as doubles avoids
    // integer overflow.
    const double seconds = (double(timestamp) - double(m_startTime)) * m_timeBaseSeconds;
    return m_lastIndex = clampedRound(seconds * m_property.frameRate, kLargestIndex);
}

int64_t MediaSource::timestampUsOf(const AVFrame* picture) const
{
    int64_t timestamp = picture->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE)
        timestamp = picture->pts;
    // Relies on indexOf() having numbered this picture: index 50 at 25 frames a second gives
    // 2000000 us.
    if (timestamp == AV_NOPTS_VALUE)
        return int64_t(double(m_lastIndex) / m_property.frameRate * 1e6);
    return clampedRound((double(timestamp) - double(m_startTime)) * m_timeBaseSeconds * 1e6, kLargestTimestampUs);
}

std::unique_ptr<VideoFrame> MediaSource::toRgb(const AVFrame* picture, int64_t index)
{
    // Taken from the picture and not from m_property, because the size may change within a stream.
    const int width = picture->width;
    const int height = picture->height;
    if (width <= 0 || height <= 0)
        return nullptr;
    const auto format = AVPixelFormat(picture->format);
    // Full range is marked either by the frame's flag or by the older YUVJ formats; missing it
    // would shift black and white.
    const bool fullRange = picture->color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P ||
                           format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
    const int space = picture->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const ScalerKey key{width, height, int(format), space * 2 + (fullRange ? 1 : 0)};
    // The converter is kept from picture to picture and rebuilt when size, format or colours
    // change. If building fails it is null, so the next picture tries again.
    if (!m_scaler || !(key == m_scalerKey)) {
        sws_freeContext(m_scaler);
        m_scaler = sws_getContext(width, height, format, width, height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr,
                                  nullptr, nullptr);
        if (!m_scaler)
            return nullptr;
        // The output is full-range RGB; 0 leaves the brightness alone, and 1 << 16 is 1.0 in 16.16
        // fixed point for contrast and saturation.
        sws_setColorspaceDetails(m_scaler, sws_getCoefficients(space), fullRange ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        m_scalerKey = key;
    }

    AVFrame* rgb = av_frame_alloc();
    if (!rgb)
        return nullptr;
    rgb->format = AV_PIX_FMT_RGB24;
    rgb->width = width;
    rgb->height = height;
    // Rows may be padded for alignment, so they are linesize bytes apart and not necessarily width
    // x 3. Fewer rows written than height counts as failure.
    if (av_frame_get_buffer(rgb, 32) < 0 ||
        sws_scale(m_scaler, picture->data, picture->linesize, 0, height, rgb->data, rgb->linesize) != height) {
        av_frame_free(&rgb);
        return nullptr;
    }
    // On success rgb passes to the VideoFrame and is not freed here.
    return std::make_unique<VideoFrame>(index, timestampUsOf(picture), rgb);
}

} // namespace decodrix::detail
