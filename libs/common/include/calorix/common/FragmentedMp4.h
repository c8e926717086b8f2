#pragma once

// How the recorders have FFmpeg's "mp4" muxer write a recording that stays playable when it is cut
// short (a full disk, a process that dies): the file begins with an index that lists no samples,
// and the samples follow in fragments, each complete in itself and written as soon as it is done.
// A cut file plays up to its last whole fragment; at a normal end the trailer adds an index of the
// fragments, which speeds up seeking. Header-only, for the recorders, which link FFmpeg.
//
// Fragments begin at key frames and last at most one frame period besides (40 ms at slower
// rates), so a cut loses about a frame, a fragment waits in memory only that long, and readers meet
// the streams interleaved in time. The index waits for the first data of every stream (the video's
// parameter sets come with its first picture); recorders write it by force once
// kFragmentedMp4IndexSeconds of pictures have been written, by the pictures' own times or by their
// count at the declared rate, so that a stream which stays silent does not keep the whole recording
// in memory and unplayable.

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include "calorix/common/FrameRate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace calorix {

constexpr int64_t kFragmentedMp4IndexSeconds = 2;
// The longest a fragment lasts besides its first picture, whatever the declared rate: a picture
// at the usual 25 a second, so pictures that come faster than declared still go out one by one.
constexpr int64_t kFragmentedMp4LongestFragmentUs = 40000;

// Fills options (for avformat_write_header) and the muxer's interleaving for a recording of
// frameRate pictures a second; extraMovFlags ("+use_metadata_tags", say) are appended to the
// movie flags.
inline void setFragmentedMp4Options(AVFormatContext* muxer, AVDictionary** options, double frameRate,
                                    const std::string& extraMovFlags = {})
{
    const double rate = usableFrameRate(frameRate);
    const std::string movFlags = "frag_keyframe+empty_moov+delay_moov" + extraMovFlags;
    av_dict_set(options, "movflags", movFlags.c_str(), 0);
    av_dict_set_int(options, "frag_duration",
                    std::min<int64_t>(std::llround(1000000.0 / rate), kFragmentedMp4LongestFragmentUs), 0);
    // A stream is waited for at most a second before the others go on without it.
    muxer->max_interleave_delta = 1000000;
    muxer->flags |= AVFMT_FLAG_FLUSH_PACKETS;
}

// Writes the index by force once kFragmentedMp4IndexSeconds of pictures have been written, in
// case a stream has had no data by then. One per recording; call afterVideoPacket for each video
// packet the muxer took.
class FragmentedMp4IndexWriter {
public:
    void start(double frameRate)
    {
        const double rate = usableFrameRate(frameRate);
        // At least one: at slow rates the count would round to none.
        m_pictures = std::max<int64_t>(1, std::llround(rate * double(kFragmentedMp4IndexSeconds)));
        m_written = 0;
        m_firstTimeUs = AV_NOPTS_VALUE;
        m_isIndexWritten = false;
    }
    // Without a time the count alone decides.
    void afterVideoPacket(AVFormatContext* muxer) { afterVideoPacket(muxer, AV_NOPTS_VALUE); }
    // timeUs: the packet's presentation time in microseconds, AV_NOPTS_VALUE when unknown.
    void afterVideoPacket(AVFormatContext* muxer, int64_t timeUs)
    {
        if (m_isIndexWritten)
            return;
        ++m_written;
        if (m_firstTimeUs == AV_NOPTS_VALUE)
            m_firstTimeUs = timeUs;
        const bool isLongEnough = timeUs != AV_NOPTS_VALUE && m_firstTimeUs != AV_NOPTS_VALUE &&
                                  timeUs - m_firstTimeUs >= kFragmentedMp4IndexSeconds * 1000000;
        // The index takes the video's parameter sets from the first picture the muxer has: the
        // interleaving queue may still hold every picture, waiting for the silent stream.
        if ((m_written < m_pictures && !isLongEnough) || !hasMuxedVideo(muxer))
            return;
        av_write_frame(muxer, nullptr);
        m_isIndexWritten = true;
    }

private:
    static bool hasMuxedVideo(const AVFormatContext* muxer)
    {
        for (unsigned index = 0; index < muxer->nb_streams; ++index) {
            const AVStream* stream = muxer->streams[index];
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && stream->nb_frames > 0)
                return true;
        }
        return false;
    }

    int64_t m_pictures = 0;
    int64_t m_written = 0;
    int64_t m_firstTimeUs = AV_NOPTS_VALUE;
    bool m_isIndexWritten = true; // until started
};

} // namespace calorix
