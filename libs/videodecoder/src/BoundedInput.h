#pragma once

// Opening an input with FFmpeg at a bounded cost. A damaged MP4 can hold FFmpeg's open for tens of
// seconds and gigabytes; here the index is checked first (Mp4IndexCheck.h), the open and the
// reading of the stream information are bounded by their progress, and a duration the file cannot
// hold is refused. Progress, not the clock: a good recording's open reads every fragment's index,
// so the time it takes grows with the recording and the medium (a USB stick, a network share, a
// busy machine), while a read that delivers nothing says the medium stopped answering.

#include "calorix/common/SteadyClock.h"
#include "calorix/irvideo/FfmpegHandles.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace calorix::irvideo {

// An open ends when no read has delivered a byte for this long: a medium that stopped answering.
// A slow one delivers something long before; a sleeping disk spinning up answers within seconds.
constexpr std::chrono::milliseconds kOpenStallLimit{4000};
// And when it has read this many times the file's size and this much more: a damaged file that
// sends the reader round in circles. A good open reads the index boxes and the first fragments.
constexpr uint64_t kOpenReadsPerFileByte = 4;
constexpr uint64_t kOpenReadAllowanceBytes = uint64_t(16) << 20;
// The longest recording taken as true: cameras record hours into one file, never weeks.
constexpr int64_t kLongestPlausibleDurationUs = int64_t(7) * 24 * 3600 * 1000000;

// The bytes of a local recording, read at given offsets by one thread at a time.
class RecordingBytes {
public:
    virtual ~RecordingBytes() = default;
    virtual uint64_t size() const = 0;
    // Reads up to length bytes at offset into buffer (offset < size()). The count read, 0 at the
    // end of the bytes, -EAGAIN when nothing came this time and the read may be asked again, or
    // another negative errno.
    virtual int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) = 0;
    // The same where the bytes are at hand (in memory), on the caller's thread and never waiting for
    // a device; -EAGAIN where they are not, -EOPNOTSUPP where the bytes can never tell.
    virtual int64_t readAtHand(uint64_t, uint8_t*, size_t) { return -EOPNOTSUPP; }
};

// The regular file at path, read with pread; null when it cannot be opened for reading or is not
// a regular file.
std::unique_ptr<RecordingBytes> openRecordingFile(const std::string& path);

// Where an open takes a local recording's bytes from: openRecordingFile, or a test's source.
using RecordingOpener = std::function<std::unique_ptr<RecordingBytes>(const std::string& path)>;

// The progress of one open, asked by the input's interrupt callback on the opening thread and
// told of every read. Times come from a clock that tests may replace.
class OpenProgress {
public:
    explicit OpenProgress(const SteadyClock& clock = SteadyClock::system()) : m_clock(&clock) {}
    // Only while no open runs.
    void setClock(const SteadyClock& clock) { m_clock = &clock; }

    // Starts an open that may read byteBudget bytes; now counts as its last progress. With
    // watched, the bytes FFmpeg's own reader delivers into its I/O context count too.
    void arm(uint64_t byteBudget, const AVFormatContext* watched = nullptr);
    void disarm();
    // A read delivered bytes.
    void delivered(uint64_t bytes);
    // True once an armed open has gone kOpenStallLimit without a delivered byte, or has read more
    // than its budget; remembered until the next arm().
    bool stalled();
    bool hasStalled() const { return m_stalled.load(); }
    // Whether an open runs (between arm() and disarm()).
    bool isArmed() const { return m_armed.load(); }
    // The clock its times come from, which the stall limit of playback's reads runs on too.
    const SteadyClock& clock() const { return *m_clock; }
    bool isOverBudget() const { return m_overBudget.load(); }

private:
    int64_t nowNs() const;

    const SteadyClock* m_clock;
    std::atomic<bool> m_armed{false};
    std::atomic<int64_t> m_lastProgressNs{0};
    std::atomic<uint64_t> m_bytesRead{0};
    uint64_t m_byteBudget = 0;
    const AVFormatContext* m_watched = nullptr;
    int64_t m_watchedBytesSeen = 0;
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_overBudget{false};
};

// The file a path names ("file:" taken off), none for a network address ("scheme://...").
std::optional<std::string> localFilePath(const std::string& path);

// Whether a video of durationUs at frameRate pictures a second fits in fileBytes (each picture
// takes at least a byte; fileBytes < 0: unknown, not compared) and under the ceiling.
bool isPlausibleDuration(int64_t durationUs, double frameRate, int64_t fileBytes);

// Whether the times of a stream's indexed packets make up its duration in steps the recorder
// writes: none longer than kLongestPictureJumpUs (from the stream's zero to the first packet,
// between two, from the last to the stream's end). False without an index or a duration.
bool isMadeOfRecordedSteps(const AVStream* stream);

// Whether a video stream holds a picture the reader can take whole: one decoded while the stream
// information was read, or one its index (as the open read it) places within the file's fileBytes.
bool holdsWholePicture(const AVStream* video, int64_t fileBytes);

// Whether the duration of a stream of pictures (or of the IR frames that go with them) is true
// for the file: under the ceiling, and either fitting the file at frameRate (isPlausibleDuration)
// or made of steps the recorder writes. A recording that pauses for minutes or hours averages less
// than the slowest rate taken as given, so frameRate is then a guess; its pictures' times tell.
bool isPlausiblePictureDuration(const AVFormatContext* input, const AVStream* stream, double frameRate,
                                int64_t fileBytes);

// The duration of the stream in microseconds, the container's when the stream has none, -1 when
// neither is known.
int64_t streamDurationUs(const AVFormatContext* input, const AVStream* stream);

// The latest time (microseconds, on the streams' common time line) up to which some stream of the
// input can deliver anything: the end of the stream whose duration is the longest of those that are
// plausible for the file (isPlausiblePictureDuration at the video's frame rate for pictures and
// data, isPlausibleDuration at sample rate / frame size for sound). -1 when no stream has a
// plausible duration. A damaged time scale stretches a stream to days; it is not waited for.
int64_t plausibleEndUs(const AVFormatContext* input, int64_t fileBytes);

class LocalRecordingInput;

// An opened input: FFmpeg's context and, for a local recording, the bytes it reads through, which
// outlive the context.
class OpenedInput {
public:
    OpenedInput();
    ~OpenedInput();
    OpenedInput(const OpenedInput&) = delete;
    OpenedInput& operator=(const OpenedInput&) = delete;

    AVFormatContext* get() const { return m_context.get(); }
    AVFormatContext* operator->() const { return m_context.get(); }
    explicit operator bool() const { return bool(m_context); }
    void reset();
    // Whether a read of the local recording waited AbandonableReads::kStallLimit without a byte:
    // its disk stopped answering, and every later read fails at once (AVERROR(ETIMEDOUT)).
    bool hasReadStalled() const;

private:
    friend int openBoundedInput(const std::string&, const AVIOInterruptCB&, OpenProgress&, const RecordingOpener&,
                                OpenedInput&);
    friend int reopenBoundedInput(const std::string&, const AVIOInterruptCB&, OpenProgress&, const RecordingOpener&,
                                  OpenedInput&);
    // Opens FFmpeg's context over the recording's bytes, or over name when there are none (a
    // network address); name also names the input for the format probe. Answers as openBoundedInput.
    int openContext(const std::string& name, const AVIOInterruptCB& interrupt, OpenProgress& progress);

    std::unique_ptr<LocalRecordingInput> m_recording;
    InputContextPtr m_context;
    std::string m_name;
};

// Opens path (a local recording or a network address) and reads its stream information. A local
// recording is read through opener (openRecordingFile when empty); when its last box is a cut-short
// index box it is opened without it, so its whole fragments play. The interrupt callback is the
// caller's; it must answer 1 once progress.stalled(), which this arms for the open and disarms
// after it, and it is asked before every read of a local recording, during playback too. A read of
// a local recording during playback that waits the stall limit on the progress's clock ends
// (hasReadStalled). 0 with the
// input set, else a negative FFmpeg code: AVERROR(ETIMEDOUT) when the open stalled,
// AVERROR_INVALIDDATA for a damaged index, an impossible duration, a local MP4 that holds no whole
// picture (holdsWholePicture) or an open that read past its budget, AVERROR(ENOENT) for a local
// recording that cannot be opened.
int openBoundedInput(const std::string& path, const AVIOInterruptCB& interrupt, OpenProgress& progress,
                     const RecordingOpener& opener, OpenedInput& input);

// Opens input again from its first byte, as openBoundedInput did (answers the same way): a local
// recording over the bytes it opened (its descriptor), never by the path again, so a file renamed
// over or removed since does not take its place; a network address by the address. path and
// opener are the first open's. The input is empty after a failure.
int reopenBoundedInput(const std::string& path, const AVIOInterruptCB& interrupt, OpenProgress& progress,
                       const RecordingOpener& opener, OpenedInput& input);

} // namespace calorix::irvideo
