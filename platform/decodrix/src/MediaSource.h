#pragma once

// The decode thread's view of the file: demuxer and decoder of its video stream, positioned
// reading, and conversion to RGB. Used by one thread at a time.

#include "Decodrix.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

extern "C" {
struct AVCodecContext;
struct AVFormatContext;
struct AVIOContext;
struct AVPacket;
struct SwsContext;
}

namespace decodrix::detail {

class ByteSource;

enum class PullResult { Picture, End, Failed, Interrupted };

class MediaSource {
public:
    // interrupt, when set, makes blocking reads give up; it must outlive the source.
    explicit MediaSource(const std::atomic<bool>& interrupt);
    ~MediaSource();
    MediaSource(const MediaSource&) = delete;
    MediaSource& operator=(const MediaSource&) = delete;

    // Empty on success, else why the file cannot be played.
    std::string open(const DecoderSettingsBase& settings);
    // Whether blocking work stops: the interrupt, and while opening the settings' openGivesUp or
    // the stall limit: no read of the file has delivered a byte for that long.
    bool givesUp() const;
    // The stall limit of the next opens.
    void setOpenStallLimit(std::chrono::milliseconds limit) { m_openStallLimit = limit; }
    // Whether the last open ended at the stall limit.
    bool hasOpenStalled() const { return m_hasOpenStalled.load(); }
    // Whether a read of the open file waited the stall limit without a byte: its disk stopped
    // answering, and nothing more of it can be read. The reading thread's.
    bool hasReadStalled() const;
    const VideoProperty& property() const { return m_property; }

    // The next decoded picture into picture, in presentation order. Packets the decoder refuses
    // are skipped; a read error, a cut packet or an input that ends before the data its index
    // promises is Failed.
    PullResult pull(AVFrame* picture);
    // Positions the input at a key frame at or before frame index and flushes the decoder; false
    // when no position could be reached.
    bool seekBefore(int64_t index);

    int64_t indexOf(const AVFrame* picture);
    int64_t timestampUsOf(const AVFrame* picture) const;
    // The picture as packed RGB, or null when it cannot be converted.
    std::unique_ptr<VideoFrame> toRgb(const AVFrame* picture, int64_t index);

    // Releases everything; open() may follow.
    void close();

private:
    std::string openInput(const DecoderSettingsBase& settings);
    bool inputShorterThanIndex() const;

    const std::atomic<bool>& m_interrupt;
    // The settings' question, asked while open() runs only.
    std::function<bool()> m_openGivesUp;
    bool m_isOpening = false;
    std::chrono::milliseconds m_openStallLimit{Decodrix::kOpenStallLimit};
    mutable std::atomic<bool> m_hasOpenStalled{false};
    std::unique_ptr<ByteSource> m_bytes;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVPacket* m_packet = nullptr;
    // The converter to RGB and what it was made for (colours: space x 2 + full range).
    struct ScalerKey {
        int width = 0;
        int height = 0;
        int format = -1;
        int colours = -1;
        bool operator==(const ScalerKey& other) const
        {
            return width == other.width && height == other.height && format == other.format && colours == other.colours;
        }
    };
    SwsContext* m_scaler = nullptr;
    ScalerKey m_scalerKey;
    int m_streamIndex = -1;
    int64_t m_startTime = 0;
    double m_timeBaseSeconds = 0.0;
    VideoProperty m_property;
    bool m_flushSent = false;
    int64_t m_lastIndex = -1;
};

} // namespace decodrix::detail
