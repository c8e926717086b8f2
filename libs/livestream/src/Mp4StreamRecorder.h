#pragma once

#include "QueuedFile.h"

#include "calorix/common/FragmentedMp4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace calorix::livestream {

// Writes the camera's visual stream into an MP4 file with FFmpeg, and single pictures (the
// snapshot JPEG) into image files.
//
// Video is copied packet by packet when the format's default video encoder is the decoder's codec
// and takes the decoder's pixel format; otherwise it is re-encoded (converted first when needed).
// Sound always goes through the format's default audio encoder, resampled when the encoder does
// not take the decoder's sample format.
//
// States: 0 closed; 1 open, waiting for a key frame (copying: a packet whose flags are exactly
// the key flag); 2 video started; 3 sound started (sound waits for the first video frame when
// the file has video); -1 finishing. A write that fails ends the file with what was written
// before (trailer and close) and is remembered until the next open (hasWriteFailed). MP4 files are
// written in fragments (calorix/common/FragmentedMp4.h), so a file cut short still plays. The
// file's bytes go through its writer thread (QueuedFile.h): a write that fails there shows as a
// failed write from the next packet on. A picture or sound frame that would take the file's queue
// within closing room of its budget (kClosingRoomBytes, at most a quarter of the budget) is refused,
// as is everything after it (hasFallenBehind): the file ends with what was taken before, and its
// finish still has the room to write its end.
//
// Not thread-safe: the session calls it under its MP4 lock.
class Mp4StreamRecorder {
public:
    Mp4StreamRecorder() = default;
    ~Mp4StreamRecorder();
    Mp4StreamRecorder(const Mp4StreamRecorder&) = delete;
    Mp4StreamRecorder& operator=(const Mp4StreamRecorder&) = delete;

    // audioContext may be null (no sound stream). The video context must have decoded a picture
    // (its size is known). False, with nothing left behind, when the file cannot be made.
    bool open(const std::string& path, const AVCodecContext* videoContext, const AVCodecContext* audioContext);
    // The same into a file made already (its path names the format); false when the recording
    // cannot be set up: the file is then the caller's to remove.
    bool open(std::shared_ptr<QueuedFile> file, const AVCodecContext* videoContext, const AVCodecContext* audioContext);
    // False when the picture or packet was not taken (waiting for a key frame, no stream) or
    // could not be written.
    bool writeVideo(const AVFrame* picture, const AVPacket* packet, const AVCodecContext* videoContext);
    bool writeAudio(const AVFrame* frame, const AVPacket* packet, const AVCodecContext* audioContext);
    // Drains the encoders when flush is set, writes the trailer and closes the file: true; false
    // when nothing was open, a write failed or the trailer could not be written (the file is closed
    // either way). Waits for the file's writer.
    bool finish(bool flush);
    // The same without waiting: the trailer and the close are queued, and the file handed over (to
    // wait for with waitClosed); null when nothing was open.
    std::shared_ptr<QueuedFile> finishQueued(bool flush);
    // Ends the recording without its trailer and leaves the file as it is (abandoned: nothing more
    // is written to it).
    void abandon();

    int state() const { return m_state; }
    bool hasWriteFailed() const { return m_hasWriteFailed || (m_file && m_file->hasFailed()); }
    // A picture or sound frame was refused because the disk fell behind (QueuedFile::fallenBehind
    // says how); until the next open.
    bool hasFallenBehind() const { return m_hasFallenBehind; }
    // No picture went into the recording (until the next open): no player opens it.
    bool holdsNoPicture() const { return m_videoFrameCount == 0; }
    // The file of the recording (null before the first open).
    const std::shared_ptr<QueuedFile>& file() const { return m_file; }

    // The queue's room kept for what a recording writes after its last picture: the fragment under
    // way, the encoders' last packets and the closing index.
    static constexpr size_t kClosingRoomBytes = size_t(8) << 20;
    bool hasVideo() const { return m_videoStream != nullptr; }
    bool hasAudio() const { return m_audioStream != nullptr; }

    // The picture encoded with the default encoder of path's image format (JPEG for ".jpg"),
    // converted to the encoder's first pixel format; empty on failure.
    static std::vector<uint8_t> encodeSinglePicture(const std::string& path, const AVFrame* picture);
    // encodeSinglePicture written to path as a whole (a temporary file renamed over it).
    static bool writeSinglePicture(const std::string& path, const AVFrame* picture);

private:
    bool addVideoStream(const AVCodecContext* videoContext);
    bool addAudioStream(const AVCodecContext* audioContext);
    // The packet's times are in timeBaseNum / timeBaseDen.
    bool writePacket(AVPacket* packet, AVStream* stream, int timeBaseNum, int timeBaseDen);
    bool encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVStream* stream);
    void drainEncoders();
    // After a failed write: the file ends here.
    void endAfterFailure();
    // Whether the file's queue has room for bytes more and the end; when not, the recording has
    // fallen behind and takes nothing more.
    bool hasRoomFor(size_t bytes);
    void release();
    // The output's own writing: into the queued file at a position of its own.
    static int writeBytes(void* opaque, uint8_t* data, int length);
    static int64_t seekTo(void* opaque, int64_t offset, int whence);

    int m_state = 0;
    // The file of the open recording, kept after it until the next open (its failure with it).
    std::shared_ptr<QueuedFile> m_file;
    uint64_t m_position = 0;
    uint64_t m_size = 0;
    bool m_hasWriteFailed = false;
    bool m_hasFallenBehind = false;
    std::string m_path;
    AVFormatContext* m_output = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVCodecContext* m_videoEncoder = nullptr; // null while copying
    AVCodecContext* m_audioEncoder = nullptr;
    int m_videoTimeBaseNum = 1; // the video packets' time base: 1 / frame rate
    int m_videoTimeBaseDen = 25;
    SwsContext* m_converter = nullptr;
    SwrContext* m_resampler = nullptr;
    AVFrame* m_convertedFrame = nullptr;
    AVFrame* m_resampledFrame = nullptr;
    AVFrame* m_inputFrame = nullptr;
    int m_resampledCapacity = 0;
    int64_t m_videoFrameCount = 0;
    int64_t m_audioSampleCount = 0;
    FragmentedMp4IndexWriter m_indexWriter;
};

} // namespace calorix::livestream
