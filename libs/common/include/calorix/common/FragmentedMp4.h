#pragma once

// How the recorders have FFmpeg's "mp4" muxer write a recording that stays playable when it is cut
// short (a full disk, a process that dies): the file begins with an index that lists no samples,
// and the samples follow in fragments, each complete in itself and written as soon as it is done.
// A cut file plays up to its last whole fragment; at a normal end the trailer adds an index of the
// fragments, which speeds up seeking. Header-only, for the recorders, which link FFmpeg.
//
// Fragments begin at key frames and last at most one frame period besides, so a cut loses about a
// frame, a fragment waits in memory only that long, and readers meet the streams interleaved in
// time. The index waits for the first data of every stream (the video's parameter sets come with
// its first picture); recorders write it by force after kFragmentedMp4IndexSeconds of pictures, so
// that a stream which stays silent does not keep the whole recording in memory and unplayable.

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include "calorix/common/FrameRate.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace calorix {

constexpr int64_t kFragmentedMp4IndexSeconds = 2;

// Fills options (for avformat_write_header) and the muxer's interleaving for a recording of
// frameRate pictures a second; extraMovFlags ("+use_metadata_tags", say) are appended to the
// movie flags.
inline void setFragmentedMp4Options(AVFormatContext* muxer, AVDictionary** options, double frameRate,
                                    const std::string& extraMovFlags = {})
{
    const double rate = usableFrameRate(frameRate);
    const std::string movFlags = "frag_keyframe+empty_moov+delay_moov" + extraMovFlags;
    av_dict_set(options, "movflags", movFlags.c_str(), 0);
    av_dict_set_int(options, "frag_duration", std::llround(1000000.0 / rate), 0);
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
        m_pictures = std::llround(rate * double(kFragmentedMp4IndexSeconds));
        m_written = 0;
    }
    void afterVideoPacket(AVFormatContext* muxer)
    {
        if (m_pictures > 0 && ++m_written == m_pictures)
            av_write_frame(muxer, nullptr);
    }

private:
    int64_t m_pictures = 0; // 0: never
    int64_t m_written = 0;
};

} // namespace calorix
