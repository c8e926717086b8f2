#pragma once

// Opening an input with FFmpeg at a bounded cost. A damaged MP4 can hold FFmpeg's open for tens of
// seconds and gigabytes; here the index is checked first (Mp4IndexCheck.h), the open and the
// reading of the stream information run against a deadline, and a duration the file cannot hold
// is refused.

#include "calorix/irvideo/FfmpegHandles.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace calorix::irvideo {

// The index of a recording on a local disk reads in well under a second; a slow stick or share
// gets several times that, and a file that needs more is damaged or not worth the wait.
constexpr std::chrono::milliseconds kOpenDeadline{4000};
// The longest recording taken as true: cameras record hours into one file, never weeks.
constexpr int64_t kLongestPlausibleDurationUs = int64_t(7) * 24 * 3600 * 1000000;

// The deadline of one open, asked by the input's interrupt callback from any thread.
class OpenDeadline {
public:
    void arm(std::chrono::milliseconds limit = kOpenDeadline);
    void disarm() { m_deadlineNs.store(0); }
    // True once the armed deadline has passed; remembered until the next arm().
    bool passed();
    bool hasPassed() const { return m_passed.load(); }

private:
    std::atomic<int64_t> m_deadlineNs{0};
    std::atomic<bool> m_passed{false};
};

// The file a path names ("file:" taken off), none for a network address ("scheme://...").
std::optional<std::string> localFilePath(const std::string& path);

// Whether a video of durationUs at frameRate pictures a second fits in fileBytes (each picture
// takes at least a byte; fileBytes < 0: unknown, not compared) and under the ceiling.
bool isPlausibleDuration(int64_t durationUs, double frameRate, int64_t fileBytes);

// The duration of the stream in microseconds, the container's when the stream has none, -1 when
// neither is known.
int64_t streamDurationUs(const AVFormatContext* input, const AVStream* stream);

// The latest time (microseconds, on the streams' common time line) up to which some stream of the
// input can deliver anything: the end of the stream whose duration is the longest of those that are
// plausible for the file (isPlausibleDuration with the stream's own packet rate: the video's frame
// rate for pictures and data, sample rate / frame size for sound). -1 when no stream has a
// plausible duration. A damaged time scale stretches a stream to days; it is not waited for.
int64_t plausibleEndUs(const AVFormatContext* input, int64_t fileBytes);

// FFmpeg's address of the first `end` bytes of a local file.
std::string fileViewAddress(const std::string& file, uint64_t end);

// Opens path (a local file or a network address) and reads its stream information. A local file
// whose last box is a cut-short index box is opened without it, so its whole fragments play. The interrupt
// callback is the caller's; it must answer 1 once deadline.passed(), which this arms for the open
// and disarms after it. 0 with the input set, else a negative FFmpeg code: AVERROR(ETIMEDOUT) when
// the deadline passed, AVERROR_INVALIDDATA for a damaged index or an impossible duration.
int openBoundedInput(const std::string& path, const AVIOInterruptCB& interrupt, OpenDeadline& deadline,
                     InputContextPtr& input);

} // namespace calorix::irvideo
