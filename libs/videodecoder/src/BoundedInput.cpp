#include "BoundedInput.h"

#include "InfraredVideoDecoderPrivate.h"
#include "calorix/common/AbandonableReads.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/Mp4IndexCheck.h"
#include "calorix/common/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace calorix::irvideo {

static_assert(kOpenStallLimit == AbandonableReads::kStallLimit, "one stall limit for opening and playing");

namespace {

// While opening, a local recording is read in blocks of 4 KB, so the interrupt callback is asked
// often: a damaged index can cost FFmpeg a second of work for each block it reads. Once open,
// packets are read in larger blocks: a read costs a system call, and a 640 x 512 IR frame in 4 KB
// reads takes a hundred of them.
constexpr int64_t kOpenReadBlockBytes = 4096;
constexpr int64_t kPlaybackReadBlockBytes = int64_t(1) << 20;
// FFmpeg's own buffer for a file.
constexpr int kIoBufferBytes = 32768;
// Stream information is read from at most this much of the file and this much of its time: our
// recordings give every stream's parameters in their first fragment. A local file's index gives
// the streams' sizes, rates and durations already, and the first pictures its pixel format; a
// larger probe only decodes more of the IR-heavy stream (megabytes of IR frames) for nothing.
constexpr int64_t kProbeBytes = int64_t(5) << 20;
constexpr int64_t kLocalProbeBytes = int64_t(256) << 10;
constexpr int64_t kProbeDurationUs = 5000000;

class RecordingFile final : public RecordingBytes {
public:
    explicit RecordingFile(RegularFile file) : m_file(std::move(file)), m_atHand(m_file.descriptor(), m_file.size()) {}
    uint64_t size() const override { return m_file.size(); }
    int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) override
    {
        for (;;) {
            const ssize_t got = ::pread(m_file.descriptor(), buffer, length, off_t(offset));
            if (got >= 0)
                return got;
            if (errno != EINTR)
                return -errno;
        }
    }
    int64_t readAtHand(uint64_t offset, uint8_t* buffer, size_t length) override
    {
        return m_atHand.read(offset, buffer, length);
    }

private:
    RegularFile m_file;
    FileBytesAtHand m_atHand;
};

uint64_t openReadBudget(uint64_t fileSize)
{
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    if (fileSize > (most - kOpenReadAllowanceBytes) / kOpenReadsPerFileByte)
        return most;
    return fileSize * kOpenReadsPerFileByte + kOpenReadAllowanceBytes;
}

} // namespace

std::unique_ptr<RecordingBytes> openRecordingFile(const std::string& path)
{
    RegularFile file;
    if (file.open(path) != RegularFileResult::Opened)
        return nullptr;
    return std::make_unique<RecordingFile>(std::move(file));
}

// A local recording behind FFmpeg's I/O context: reads ask the interrupt callback first and tell
// the open's progress what they delivered; the context shows the bytes up to the playable end. The
// bytes are read (ahead, while the reads go on through the file) on a reader thread that the input
// stops waiting for when the interrupt callback says so: a read blocked in the kernel (a failing
// disk, a dead share) holds neither an open past its stall limit nor a stop. Bytes already in
// memory are read on the calling thread, straight into FFmpeg's buffers.
class LocalRecordingInput {
public:
    LocalRecordingInput(std::shared_ptr<RecordingBytes> bytes, const AVIOInterruptCB& interrupt, OpenProgress& progress)
        : m_bytes(std::move(bytes)),
          // The reads keep the bytes they read from: one given up may outlive this input.
          m_reads(
              [bytes = m_bytes](uint64_t offset, uint8_t* buffer, size_t length) -> int64_t {
                  const uint64_t size = bytes->size();
                  if (offset >= size)
                      return 0;
                  return bytes->readAt(offset, buffer, size_t(std::min<uint64_t>(length, size - offset)));
              },
              [bytes = m_bytes.get()](uint64_t offset, uint8_t* buffer, size_t length) -> int64_t {
                  const uint64_t size = bytes->size();
                  if (offset >= size)
                      return 0;
                  return bytes->readAtHand(offset, buffer, size_t(std::min<uint64_t>(length, size - offset)));
              }),
          m_interrupt(interrupt), m_progress(progress), m_end(m_bytes->size())
    {
    }
    ~LocalRecordingInput()
    {
        if (m_io) {
            av_freep(&m_io->buffer); // FFmpeg may have replaced the buffer it was given
            avio_context_free(&m_io);
        }
    }
    LocalRecordingInput(const LocalRecordingInput&) = delete;
    LocalRecordingInput& operator=(const LocalRecordingInput&) = delete;

    // The index check (Mp4IndexCheck.h); a recording cut inside its last fragment's index ends
    // before it. 0, or AVERROR_INVALIDDATA, AVERROR(ETIMEDOUT) or the failed read's code.
    int checkIndex()
    {
        uint64_t playableEnd = 0;
        const Mp4IndexVerdict verdict =
            checkMp4Index([this](uint64_t offset, void* buffer,
                                 size_t length) { return readWhole(offset, static_cast<uint8_t*>(buffer), length); },
                          m_bytes->size(), [this] { return isInterrupted(); }, &playableEnd);
        // A read that failed makes the check fail: the read says why, unless the bytes said it first.
        const bool readFailed = verdict == Mp4IndexVerdict::Broken && m_readError < 0;
        if (verdict == Mp4IndexVerdict::TimedOut || (readFailed && m_readError == AVERROR_EXIT)) {
            debugOutput("avformat_open_input error: the file's index cannot be read in time");
            return AVERROR(ETIMEDOUT);
        }
        if (readFailed) {
            debugOutput("avformat_open_input error: the file's index cannot be read: " + ffmpegErrorText(m_readError));
            return m_readError;
        }
        if (verdict == Mp4IndexVerdict::Broken) {
            debugOutput("avformat_open_input error: the file's index is damaged");
            return AVERROR_INVALIDDATA;
        }
        if (playableEnd > 0 && playableEnd < m_end) {
            // FFmpeg is shown the whole fragments only.
            debugOutput("the file ends in a cut-short index box: playing the " + std::to_string(playableEnd) +
                        " bytes before it");
            m_end = playableEnd;
        }
        return 0;
    }

    // The I/O context over the playable bytes, owned by this; null without memory.
    AVIOContext* io()
    {
        if (m_io)
            return m_io;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
        if (!buffer)
            return nullptr;
        m_io = avio_alloc_context(buffer, kIoBufferBytes, 0, this, &readPacket, nullptr, &seek);
        if (!m_io)
            av_free(buffer);
        return m_io;
    }

    // Back to the first byte with a fresh I/O context, read in the blocks of an open, for the next
    // open over the same bytes; the old context is freed (its format context must be gone).
    void rewind()
    {
        if (m_io) {
            av_freep(&m_io->buffer);
            avio_context_free(&m_io);
        }
        m_position = 0;
        m_blockBytes = kOpenReadBlockBytes;
        m_wasInterrupted = false;
    }
    uint64_t size() const { return m_bytes->size(); }

    void readInBlocksOf(int64_t bytes) { m_blockBytes = bytes; }
    // Whether a read ended because the interrupt callback said stop.
    bool wasInterrupted() const { return m_wasInterrupted; }
    // Whether a read waited the stall limit without a byte: the disk stopped answering.
    bool hasStalled() const { return m_hasStalled; }

private:
    bool isInterrupted() const { return m_interrupt.callback && m_interrupt.callback(m_interrupt.opaque) != 0; }

    // One read that delivers something: a source that has nothing this time is asked again until
    // the interrupt callback says stop. The count read, 0 at the end, else an AVERROR code.
    int64_t readSome(uint64_t offset, uint8_t* buffer, size_t length)
    {
        const SteadyClock& clock = m_progress.clock();
        const SteadyClock::Duration waitingSince = clock.now();
        for (bool isAgain = false;; isAgain = true) {
            if (isInterrupted()) {
                m_wasInterrupted = true;
                return AVERROR_EXIT;
            }
            // A disk that stopped answering is not waited for again.
            if (m_hasStalled)
                return AVERROR(ETIMEDOUT);
            // Nothing this time, again and again, is no answer either.
            const bool hasWaitedOut = isAgain && clock.now() - waitingSince >= AbandonableReads::kStallLimit;
            const int64_t got = hasWaitedOut ? AbandonableReads::kStalled
                                             : m_reads.readAtWithinStallLimit(
                                                   offset, buffer, length, [this] { return isInterrupted(); }, clock);
            if (got == AbandonableReads::kGivenUp) {
                m_wasInterrupted = true;
                return AVERROR_EXIT;
            }
            if (got == AbandonableReads::kStalled) {
                debugOutput(
                    "a read of the recording delivered nothing for the stall limit: its disk stopped answering");
                m_hasStalled = true;
                return AVERROR(ETIMEDOUT);
            }
            if (got > 0) {
                m_progress.delivered(uint64_t(got));
                return got;
            }
            if (got == 0)
                return 0;
            if (got != -EAGAIN && got != -EINTR)
                return AVERROR(int(-got));
        }
    }

    bool readWhole(uint64_t offset, uint8_t* buffer, size_t length)
    {
        m_readError = 0;
        while (length > 0) {
            const int64_t got = readSome(offset, buffer, length);
            if (got <= 0) {
                m_readError = int(got);
                return false;
            }
            offset += uint64_t(got);
            buffer += got;
            length -= size_t(got);
        }
        return true;
    }

    static int readPacket(void* opaque, uint8_t* buffer, int size)
    {
        auto& input = *static_cast<LocalRecordingInput*>(opaque);
        if (size <= 0)
            return 0;
        if (input.m_position >= input.m_end)
            return AVERROR_EOF;
        const uint64_t wanted =
            std::min<uint64_t>({uint64_t(size), uint64_t(input.m_blockBytes), input.m_end - input.m_position});
        const int64_t got = input.readSome(input.m_position, buffer, size_t(wanted));
        if (got == 0)
            return AVERROR_EOF;
        if (got > 0)
            input.m_position += uint64_t(got);
        return int(got);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto& input = *static_cast<LocalRecordingInput*>(opaque);
        whence &= ~AVSEEK_FORCE;
        if (whence == AVSEEK_SIZE)
            return int64_t(input.m_end);
        int64_t base = 0;
        if (whence == SEEK_CUR)
            base = int64_t(input.m_position);
        else if (whence == SEEK_END)
            base = int64_t(input.m_end);
        else if (whence != SEEK_SET)
            return AVERROR(EINVAL);
        int64_t target = 0;
        if (__builtin_add_overflow(base, offset, &target) || target < 0)
            return AVERROR(EINVAL);
        input.m_position = uint64_t(target);
        return target;
    }

    std::shared_ptr<RecordingBytes> m_bytes;
    AbandonableReads m_reads;
    const AVIOInterruptCB m_interrupt;
    OpenProgress& m_progress;
    uint64_t m_end;
    uint64_t m_position = 0;
    int64_t m_blockBytes = kOpenReadBlockBytes;
    int m_readError = 0;
    bool m_wasInterrupted = false;
    bool m_hasStalled = false;
    AVIOContext* m_io = nullptr;
};

OpenedInput::OpenedInput() = default;

OpenedInput::~OpenedInput()
{
    reset();
}

bool OpenedInput::hasReadStalled() const
{
    return m_recording && m_recording->hasStalled();
}

void OpenedInput::reset()
{
    // The context reads through the recording's I/O context to its end.
    m_context.reset();
    m_recording.reset();
}

int64_t OpenProgress::nowNs() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(m_clock->now()).count();
}

void OpenProgress::arm(uint64_t byteBudget, const AVFormatContext* watched)
{
    m_byteBudget = byteBudget;
    m_watched = watched;
    m_watchedBytesSeen = 0;
    m_bytesRead = 0;
    m_stalled = false;
    m_overBudget = false;
    m_lastProgressNs = nowNs();
    m_armed = true;
}

void OpenProgress::disarm()
{
    m_armed = false;
    m_watched = nullptr;
}

void OpenProgress::delivered(uint64_t bytes)
{
    if (!m_armed.load() || bytes == 0)
        return;
    m_lastProgressNs = nowNs();
    if (m_bytesRead.fetch_add(bytes) + bytes > m_byteBudget)
        m_overBudget = true;
}

bool OpenProgress::stalled()
{
    if (!m_armed.load())
        return m_stalled.load();
    // FFmpeg's own reader counts what it delivered into its I/O context.
    if (m_watched && m_watched->pb && m_watched->pb->bytes_read != m_watchedBytesSeen) {
        const int64_t seen = m_watched->pb->bytes_read;
        delivered(uint64_t(std::max<int64_t>(seen - m_watchedBytesSeen, 0)));
        m_watchedBytesSeen = seen;
    }
    const int64_t idleNs = nowNs() - m_lastProgressNs.load();
    if (m_overBudget.load() || idleNs >= std::chrono::duration_cast<std::chrono::nanoseconds>(kOpenStallLimit).count())
        m_stalled = true;
    return m_stalled.load();
}

int64_t plausibleEndUs(const AVFormatContext* input, int64_t fileBytes)
{
    if (!input)
        return -1;
    const int videoIndex =
        av_find_best_stream(const_cast<AVFormatContext*>(input), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVStream* video = videoIndex >= 0 ? input->streams[videoIndex] : nullptr;
    const double pictureRate = video ? streamFrameRate(video->avg_frame_rate, video->r_frame_rate) : kDefaultFrameRate;
    int64_t latest = -1;
    for (unsigned index = 0; index < input->nb_streams; ++index) {
        const AVStream* stream = input->streams[index];
        if (stream->duration == AV_NOPTS_VALUE || stream->duration < 0 || stream->time_base.num <= 0 ||
            stream->time_base.den <= 0)
            continue;
        const int64_t durationUs = av_rescale_q(stream->duration, stream->time_base, AV_TIME_BASE_Q);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            const int perPacket = stream->codecpar->frame_size > 0 ? stream->codecpar->frame_size : 1024;
            const double rate =
                stream->codecpar->sample_rate > 0 ? double(stream->codecpar->sample_rate) / perPacket : 0.0;
            if (!isPlausibleDuration(durationUs, rate, fileBytes))
                continue;
        } else if (!isPlausiblePictureDuration(input, stream, pictureRate, fileBytes)) {
            continue;
        }
        const int64_t startUs = stream->start_time == AV_NOPTS_VALUE
                                    ? 0
                                    : av_rescale_q(stream->start_time, stream->time_base, AV_TIME_BASE_Q);
        if (startUs < 0 || startUs > INT64_MAX - durationUs)
            continue;
        latest = std::max(latest, startUs + durationUs);
    }
    return latest;
}

std::optional<std::string> localFilePath(const std::string& path)
{
    if (path.compare(0, 5, "file:") == 0)
        return path.substr(5);
    const size_t scheme = path.find("://");
    const bool isAddress = scheme != std::string::npos && scheme > 0 &&
                           std::all_of(path.begin(), path.begin() + std::ptrdiff_t(scheme), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
                           });
    if (isAddress)
        return std::nullopt;
    return path;
}

bool isPlausibleDuration(int64_t durationUs, double frameRate, int64_t fileBytes)
{
    if (durationUs < 0)
        return true; // unknown: nothing is reported
    if (durationUs > kLongestPlausibleDurationUs)
        return false;
    if (fileBytes < 0 || !std::isfinite(frameRate) || frameRate <= 0)
        return true;
    const double pictures = double(durationUs) / 1e6 * frameRate;
    return pictures <= double(fileBytes);
}

bool isMadeOfRecordedSteps(const AVStream* stream)
{
    if (!stream || stream->duration == AV_NOPTS_VALUE || stream->duration < 0 || stream->time_base.num <= 0 ||
        stream->time_base.den <= 0)
        return false;
    const int count = avformat_index_get_entries_count(stream);
    if (count <= 0)
        return false;
    const int64_t startTs = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    int64_t endTs = 0;
    if (__builtin_add_overflow(startTs, stream->duration, &endTs))
        return false;
    const int64_t longestStep = av_rescale_q(kLongestPictureJumpUs, AVRational{1, 1000000}, stream->time_base);
    // From the stream's zero, or from an earlier start (an edit list may shift the first times below it).
    int64_t reachedTs = std::min<int64_t>(startTs, 0);
    const auto isRecordedStepTo = [&](int64_t ts) {
        int64_t step = 0;
        if (ts <= reachedTs)
            return true;
        if (__builtin_sub_overflow(ts, reachedTs, &step) || step > longestStep)
            return false;
        reachedTs = ts;
        return true;
    };
    // The index holds decoding times in file order; a time before one already reached adds nothing.
    auto* indexed = const_cast<AVStream*>(stream);
    for (int entry = 0; entry < count; ++entry) {
        const AVIndexEntry* packet = avformat_index_get_entry(indexed, entry);
        if (packet && !isRecordedStepTo(packet->timestamp))
            return false;
    }
    return isRecordedStepTo(endTs);
}

bool holdsWholePicture(const AVStream* video, int64_t fileBytes)
{
    // A picture decoded while the stream information was read says so too, wherever it lies.
    if (!video || video->codecpar->format != AV_PIX_FMT_NONE || fileBytes < 0)
        return true;
    auto* indexed = const_cast<AVStream*>(video);
    const int count = avformat_index_get_entries_count(video);
    for (int entry = 0; entry < count; ++entry) {
        const AVIndexEntry* picture = avformat_index_get_entry(indexed, entry);
        if (picture && picture->pos >= 0 && picture->size > 0 && picture->pos <= fileBytes - picture->size)
            return true;
    }
    return false;
}

bool isPlausiblePictureDuration(const AVFormatContext* input, const AVStream* stream, double frameRate,
                                int64_t fileBytes)
{
    const int64_t durationUs = streamDurationUs(input, stream);
    if (isPlausibleDuration(durationUs, frameRate, fileBytes))
        return true;
    return durationUs <= kLongestPlausibleDurationUs && isMadeOfRecordedSteps(stream);
}

int64_t streamDurationUs(const AVFormatContext* input, const AVStream* stream)
{
    if (stream && stream->duration != AV_NOPTS_VALUE && stream->duration >= 0)
        return av_rescale_q(stream->duration, stream->time_base, AV_TIME_BASE_Q);
    if (input && input->duration != AV_NOPTS_VALUE && input->duration >= 0)
        return input->duration;
    return -1;
}

int openBoundedInput(const std::string& path, const AVIOInterruptCB& interrupt, OpenProgress& progress,
                     const RecordingOpener& opener, OpenedInput& input)
{
    input.reset();
    const std::optional<std::string> file = localFilePath(path);
    if (!file)
        return input.openContext(path, interrupt, progress);
    std::shared_ptr<RecordingBytes> bytes = opener ? opener(*file) : openRecordingFile(*file);
    if (!bytes)
        return AVERROR(ENOENT);
    input.m_recording = std::make_unique<LocalRecordingInput>(std::move(bytes), interrupt, progress);
    return input.openContext(*file, interrupt, progress);
}

int reopenBoundedInput(const std::string& path, const AVIOInterruptCB& interrupt, OpenProgress& progress,
                       const RecordingOpener& opener, OpenedInput& input)
{
    if (!input.m_recording) {
        // A network address has no bytes of its own to go back to; a local path always has.
        if (!localFilePath(path))
            return openBoundedInput(path, interrupt, progress, opener, input);
        input.reset();
        return AVERROR(EBADF);
    }
    // The bytes opened first, whatever the path names now: the file may have been replaced or
    // removed meanwhile.
    input.m_context.reset();
    input.m_recording->rewind();
    return input.openContext(input.m_name, interrupt, progress);
}

int OpenedInput::openContext(const std::string& name, const AVIOInterruptCB& interrupt, OpenProgress& progress)
{
    m_name = name;
    AVFormatContext* context = avformat_alloc_context();
    if (!context) {
        reset();
        return AVERROR(ENOMEM);
    }
    int result = 0;
    if (m_recording) {
        progress.arm(openReadBudget(m_recording->size()));
        result = m_recording->checkIndex();
        AVIOContext* io = result == 0 ? m_recording->io() : nullptr;
        if (result == 0 && !io)
            result = AVERROR(ENOMEM);
        context->pb = io;
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
    } else {
        // FFmpeg's own protocols read a network address; what they deliver is seen in the context's
        // I/O counts. A local recording's reads tell the progress themselves.
        progress.arm(std::numeric_limits<uint64_t>::max(), context);
    }
    if (result == 0) {
        context->interrupt_callback = interrupt;
        context->probesize = m_recording ? kLocalProbeBytes : kProbeBytes;
        context->max_analyze_duration = kProbeDurationUs;
        // The name is the recording's path for the format probe; its bytes come through the I/O context.
        result = avformat_open_input(&context, name.c_str(), nullptr, nullptr);
        if (result >= 0) {
            m_context.reset(context); // avformat_open_input freed it on failure
            result = avformat_find_stream_info(context, nullptr);
        }
    } else {
        avformat_free_context(context);
    }
    // Only what the interrupt callback saw: an open that finished in time is not refused after it.
    const bool stalled = progress.hasStalled();
    const bool overBudget = stalled && progress.isOverBudget();
    progress.disarm();
    if (stalled && overBudget) {
        debugOutput("avformat_open_input error: the open reads the file over and over");
        result = AVERROR_INVALIDDATA;
    } else if (stalled && result != AVERROR(ETIMEDOUT)) {
        // FFmpeg's reader may give up quietly when interrupted and keep what it had read.
        debugOutput("avformat_open_input error: the file stopped delivering while it was opened");
        result = AVERROR(ETIMEDOUT);
    } else if (result >= 0 && m_recording && m_recording->wasInterrupted()) {
        // Given up or stopped: what FFmpeg kept from before is not the file.
        debugOutput("avformat_open_input error: the open was given up");
        result = AVERROR_EXIT;
    }
    if (result >= 0) {
        const int videoIndex = av_find_best_stream(get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVStream* video = videoIndex >= 0 ? m_context->streams[videoIndex] : nullptr;
        const int64_t fileBytes = m_context->pb ? avio_size(m_context->pb) : -1;
        const double frameRate =
            video ? streamFrameRate(video->avg_frame_rate, video->r_frame_rate) : kDefaultFrameRate;
        if (!isPlausiblePictureDuration(get(), video, frameRate, fileBytes)) {
            debugOutput("avformat_open_input error: the duration cannot be true for the file");
            result = AVERROR_INVALIDDATA;
        } else if (m_recording && video && std::strstr(m_context->iformat->name, "mp4") &&
                   !holdsWholePicture(video, fileBytes)) {
            // A recording cut after its header (its first fragment never reached the disk, or cut
            // before its first picture's bytes): nothing of it can be shown.
            debugOutput("avformat_open_input error: the file holds no whole picture");
            result = AVERROR_INVALIDDATA;
        }
    }
    if (result < 0) {
        reset();
        return result;
    }
    if (m_recording)
        m_recording->readInBlocksOf(kPlaybackReadBlockBytes);
    return 0;
}

} // namespace calorix::irvideo
