#include "BoundedInput.h"

#include "InfraredVideoDecoderPrivate.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/Mp4IndexCheck.h"
#include "calorix/common/RegularFile.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>

namespace calorix::irvideo {

namespace {

// FFmpeg asks the interrupt callback before each read of a local file; reads of 4 KB let it ask
// often while opening, since a damaged index can cost FFmpeg a second of work for each block it
// reads. Once open, packets are read in larger blocks: a read costs a system call, and a 640 x 512
// IR frame in 4 KB reads takes a hundred of them.
constexpr const char* kReadBlockBytes = "4096";
constexpr int64_t kPlaybackReadBlockBytes = int64_t(1) << 20;
// Stream information is read from at most this much of the file and this much of its time: our
// recordings give every stream's parameters in their first fragment. A local file's index gives
// the streams' sizes, rates and durations already, and the first pictures its pixel format; a
// larger probe only decodes more of the IR-heavy stream (megabytes of IR frames) for nothing.
constexpr int64_t kProbeBytes = int64_t(5) << 20;
constexpr int64_t kLocalProbeBytes = int64_t(256) << 10;
constexpr int64_t kProbeDurationUs = 5000000;

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The index check of a local file; Sound for what it does not look at. playableEnd gets the length
// of the file FFmpeg is to be shown (Mp4IndexCheck.h), the file's size when nothing is left out.
int checkLocalIndex(const std::string& file, OpenDeadline& deadline, uint64_t& playableEnd, uint64_t& fileSize)
{
    RegularFile opened;
    if (opened.open(file) != RegularFileResult::Opened)
        return AVERROR(ENOENT);
    fileSize = opened.size();
    const Mp4IndexVerdict verdict = checkMp4IndexOfFile(
        opened.descriptor(), fileSize, [&deadline] { return deadline.passed(); }, &playableEnd);
    if (verdict == Mp4IndexVerdict::Broken) {
        debugOutput("avformat_open_input error: the file's index is damaged");
        return AVERROR_INVALIDDATA;
    }
    if (verdict == Mp4IndexVerdict::TimedOut) {
        debugOutput("avformat_open_input error: the file's index cannot be read in time");
        return AVERROR(ETIMEDOUT);
    }
    return 0;
}

} // namespace

int64_t plausibleEndUs(const AVFormatContext* input, int64_t fileBytes)
{
    if (!input)
        return -1;
    const int videoIndex =
        av_find_best_stream(const_cast<AVFormatContext*>(input), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVStream* video = videoIndex >= 0 ? input->streams[videoIndex] : nullptr;
    const double pictureRate = video ? streamFrameRate(video->avg_frame_rate, video->r_frame_rate) : 25.0;
    int64_t latest = -1;
    for (unsigned index = 0; index < input->nb_streams; ++index) {
        const AVStream* stream = input->streams[index];
        if (stream->duration == AV_NOPTS_VALUE || stream->duration < 0 || stream->time_base.num <= 0 ||
            stream->time_base.den <= 0)
            continue;
        const int64_t durationUs = av_rescale_q(stream->duration, stream->time_base, AV_TIME_BASE_Q);
        double rate = pictureRate;
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            const int perPacket = stream->codecpar->frame_size > 0 ? stream->codecpar->frame_size : 1024;
            rate = stream->codecpar->sample_rate > 0 ? double(stream->codecpar->sample_rate) / perPacket : 0.0;
        }
        if (!isPlausibleDuration(durationUs, rate, fileBytes))
            continue;
        const int64_t startUs = stream->start_time == AV_NOPTS_VALUE
                                    ? 0
                                    : av_rescale_q(stream->start_time, stream->time_base, AV_TIME_BASE_Q);
        if (startUs < 0 || startUs > INT64_MAX - durationUs)
            continue;
        latest = std::max(latest, startUs + durationUs);
    }
    return latest;
}

std::string fileViewAddress(const std::string& file, uint64_t end)
{
    // FFmpeg's own protocol for a part of a file; its reads ask the input's interrupt callback.
    return "subfile,,start,0,end," + std::to_string(end) + ",,:file:" + file;
}

void OpenDeadline::arm(std::chrono::milliseconds limit)
{
    m_passed.store(false);
    m_deadlineNs.store(steadyNowNs() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit).count());
}

bool OpenDeadline::passed()
{
    const int64_t deadline = m_deadlineNs.load();
    if (deadline == 0 || steadyNowNs() < deadline)
        return m_passed.load();
    m_passed.store(true);
    return true;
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

int64_t streamDurationUs(const AVFormatContext* input, const AVStream* stream)
{
    if (stream && stream->duration != AV_NOPTS_VALUE && stream->duration >= 0)
        return av_rescale_q(stream->duration, stream->time_base, AV_TIME_BASE_Q);
    if (input && input->duration != AV_NOPTS_VALUE && input->duration >= 0)
        return input->duration;
    return -1;
}

int openBoundedInput(const std::string& path, const AVIOInterruptCB& interrupt, OpenDeadline& deadline,
                     InputContextPtr& input)
{
    input.reset();
    deadline.arm();
    const std::optional<std::string> file = localFilePath(path);
    uint64_t playableEnd = 0;
    uint64_t fileSize = 0;
    int result = file ? checkLocalIndex(*file, deadline, playableEnd, fileSize) : 0;
    // A recording cut inside its last fragment's index: FFmpeg is shown the whole fragments only.
    const bool isCut = file && result == 0 && playableEnd > 0 && playableEnd < fileSize;
    if (isCut)
        debugOutput("the file ends in a cut-short index box: playing the " + std::to_string(playableEnd) +
                    " bytes before it");
    const std::string address = isCut ? fileViewAddress(*file, playableEnd) : path;
    AVFormatContext* context = result == 0 ? avformat_alloc_context() : nullptr;
    if (result == 0 && !context)
        result = AVERROR(ENOMEM);
    if (context) {
        context->interrupt_callback = interrupt;
        context->probesize = file ? kLocalProbeBytes : kProbeBytes;
        context->max_analyze_duration = kProbeDurationUs;
        AVDictionary* options = nullptr;
        if (file)
            av_dict_set(&options, "blocksize", kReadBlockBytes, 0);
        result = avformat_open_input(&context, address.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (result >= 0) {
            input.reset(context); // avformat_open_input freed it on failure
            result = avformat_find_stream_info(context, nullptr);
        }
    }
    const bool late = deadline.hasPassed();
    deadline.disarm();
    if (late && result != AVERROR(ETIMEDOUT)) {
        // FFmpeg's reader may give up quietly when interrupted and keep what it had read.
        debugOutput("avformat_open_input error: the file's index cannot be read in time");
        result = AVERROR(ETIMEDOUT);
    }
    if (result >= 0) {
        const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVStream* video = videoIndex >= 0 ? input->streams[videoIndex] : nullptr;
        const int64_t fileBytes = input->pb ? avio_size(input->pb) : -1;
        const double frameRate = video ? streamFrameRate(video->avg_frame_rate, video->r_frame_rate) : 25.0;
        if (!isPlausibleDuration(streamDurationUs(input.get(), video), frameRate, fileBytes)) {
            debugOutput("avformat_open_input error: the duration cannot be true for the file");
            result = AVERROR_INVALIDDATA;
        }
    }
    if (result < 0) {
        input.reset();
        return result;
    }
    // The file protocol's own option, reached through the input's I/O context.
    if (file && input->pb)
        av_opt_set_int(input->pb, "blocksize", kPlaybackReadBlockBytes, AV_OPT_SEARCH_CHILDREN);
    return 0;
}

} // namespace calorix::irvideo
