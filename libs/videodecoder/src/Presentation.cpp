// Presentation: pacing pictures by the clock and the speed rate, aligning IR frames and sound to
// them, and converting what is delivered.
#include "InfraredVideoDecoderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/irvideo/CodeTables.h"
#include "calorix/irvideo/MetadataDocuments.h"
#include "calorix/irvideo/PictureConversion.h"

#include <algorithm>

using namespace calorix::irvideo;
using calorix::debugOutput;

namespace {

// Pictures after the current one converted ahead: enough for the converting thread to keep ahead
// of delivery at top speed, few enough to hold little memory.
constexpr size_t kPicturesConvertedAhead = 3;

int64_t startTimeOf(const AVStream* stream)
{
    return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

} // namespace

namespace calorix::irvideo {

AVPixelFormat normalisedPixelFormat(int format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_NONE:
        return AV_PIX_FMT_YUV420P;
    default:
        return AVPixelFormat(format);
    }
}

} // namespace calorix::irvideo

int64_t InfraredVideoDecoderPrivate::videoUs(int64_t timestamp) const
{
    return av_rescale_q(timestamp, m_input->streams[m_videoStream]->time_base, kMicroseconds);
}

int64_t InfraredVideoDecoderPrivate::audioUs(int64_t timestamp) const
{
    return av_rescale_q(timestamp, m_input->streams[m_audioStream]->time_base, kMicroseconds);
}

bool InfraredVideoDecoderPrivate::presentationStep(std::optional<int64_t>& nextDueUs)
{
    if (m_videoQueue.empty())
        return false;
    const int64_t now = nowUs();
    if (m_clockBase.load() == kClockUnset) {
        if (!irReadUpTo(m_videoQueue.at(0).timestamp))
            return false; // read on
        m_videoQueue.setCurrent(0);
        showCurrent(now);
        return true;
    }
    if (!m_videoQueue.hasCurrent())
        return false;
    const int64_t currentUs = videoUs(m_videoQueue.current().timestamp);
    if (m_videoQueue.currentIsLast()) {
        // No picture after this one yet, or none to come: the sound runs on by its own times.
        if (m_audioStream < 0)
            return false;
        return paceSound(currentUs, INT64_MAX, now, nextDueUs);
    }

    const int64_t nextUs = videoUs(m_videoQueue.at(m_videoQueue.currentIndex() + 1).timestamp);
    // Timestamps of a damaged file may be missing or wildly apart: the gap saturates, and a gap
    // too long to wait for is not computed with.
    int64_t delta = 0;
    if (nextUs != AV_NOPTS_VALUE && currentUs != AV_NOPTS_VALUE && __builtin_sub_overflow(nextUs, currentUs, &delta))
        delta = nextUs > currentUs ? INT64_MAX : INT64_MIN;
    // A jump in the times is not waited for: the picture before it is shown for as long as a
    // picture lasts there, then the one after it comes.
    const bool isJump = delta > kLongestPictureWaitUs;
    const int64_t spanUs = isJump ? spanBeforeJumpUs() : std::max<int64_t>(delta, 0);
    const int64_t due = m_clockBase.load() + int64_t(double(spanUs) / m_speedRate.load());
    if (now < due) {
        // Between pictures far apart the sound plays on its own; between moving pictures it comes
        // with the picture after it.
        bool delivered = false;
        if (m_audioStream >= 0 && spanUs > kLongestMovingPictureGapUs)
            delivered = paceSound(currentUs, currentUs + spanUs, now, nextDueUs);
        nextDueUs = nextDueUs ? std::min(*nextDueUs, due) : due;
        return delivered;
    }
    // Due, but its IR frame is still to be read: read on, then show it on the same time line.
    if (!irReadUpTo(m_videoQueue.at(m_videoQueue.currentIndex() + 1).timestamp))
        return false;
    m_videoQueue.setCurrent(m_videoQueue.currentIndex() + 1);
    deliverCurrentPicture();
    m_clockBase = due;
    if (m_irStream >= 0)
        catchUpIr();
    if (m_audioStream >= 0) {
        if (isJump) {
            // The sound of the span shown plays; the rest of the jump's is skipped, and so is what of
            // it is still to be decoded.
            deliverAudioUpTo(currentUs + spanUs - 1, true);
            m_soundFromUs = std::max(m_soundFromUs, nextUs);
            dropBackloggedSoundBefore(nextUs);
        }
        deliverAudioUpTo(nextUs, !isJump);
    }
    return true;
}

int64_t InfraredVideoDecoderPrivate::spanBeforeJumpUs() const
{
    // As long as the picture before it lasted, when that was waited for; else a frame period.
    const size_t current = m_videoQueue.currentIndex();
    if (current != FrameQueue<DecodedPicture>::kUnset && current > 0) {
        const int64_t currentTs = m_videoQueue.at(current).timestamp;
        const int64_t previousTs = m_videoQueue.at(current - 1).timestamp;
        int64_t gapUs = 0;
        if (currentTs != AV_NOPTS_VALUE && previousTs != AV_NOPTS_VALUE &&
            !__builtin_sub_overflow(videoUs(currentTs), videoUs(previousTs), &gapUs) && gapUs > 0 &&
            gapUs <= kLongestPictureWaitUs)
            return gapUs;
    }
    return m_framePeriodUs;
}

bool InfraredVideoDecoderPrivate::paceSound(int64_t pictureUs, int64_t untilUs, int64_t now,
                                            std::optional<int64_t>& nextDueUs)
{
    bool delivered = false;
    while (m_audioQueue.hasCurrent()) {
        size_t index = m_audioQueue.currentIndex();
        if (m_audioQueue.current().delivered) {
            if (m_audioQueue.currentIsLast() || skipImplausibleAudio())
                break;
            ++index;
        }
        DecodedAudio& audio = m_audioQueue.at(index);
        // Sound without a time plays at once.
        int64_t offsetUs = 0;
        if (audio.timestamp != AV_NOPTS_VALUE) {
            const int64_t timeUs = audioUs(audio.timestamp);
            if (timeUs >= untilUs)
                break;
            if (__builtin_sub_overflow(timeUs, pictureUs, &offsetUs))
                offsetUs = timeUs > pictureUs ? INT64_MAX : 0;
            offsetUs = std::clamp<int64_t>(offsetUs, 0, kLongestPictureWaitUs);
        }
        const int64_t due = m_clockBase.load() + int64_t(double(offsetUs) / m_speedRate.load());
        if (now < due) {
            nextDueUs = nextDueUs ? std::min(*nextDueUs, due) : due;
            break;
        }
        m_audioQueue.setCurrent(index);
        deliverAudio(audio);
        delivered = true;
    }
    return delivered;
}

bool InfraredVideoDecoderPrivate::isLastPictureOver(std::optional<int64_t>& nextDueUs)
{
    if (!m_videoQueue.hasCurrent() || m_clockBase.load() == kClockUnset)
        return true;
    const DecodedPicture& picture = m_videoQueue.current();
    if (picture.timestamp == AV_NOPTS_VALUE)
        return true;
    const int64_t pictureUs = videoUs(picture.timestamp);
    int64_t spanUs = 0;
    if (picture.duration > 0)
        spanUs = av_rescale_q(picture.duration, m_input->streams[m_videoStream]->time_base, kMicroseconds);
    else if (m_videoEndUs > pictureUs)
        spanUs = m_videoEndUs - pictureUs;
    spanUs = std::clamp<int64_t>(spanUs, 0, kLongestPictureWaitUs);
    const int64_t endUs = m_clockBase.load() + int64_t(double(spanUs) / m_speedRate.load());
    if (nowUs() >= endUs)
        return true;
    nextDueUs = nextDueUs ? std::min(*nextDueUs, endUs) : endUs;
    return false;
}

int64_t InfraredVideoDecoderPrivate::audioFrameUs(const DecodedAudio& audio) const
{
    const int sampleRate = m_audioDecoder ? m_audioDecoder->sample_rate : 0;
    // The stream's time base comes from the file and may be damaged; the sample rate paces the sound.
    if (sampleRate > 0)
        return av_rescale(audio.frame->nb_samples, 1000000, sampleRate);
    return av_rescale_q(audio.frame->nb_samples, m_input->streams[m_audioStream]->time_base, kMicroseconds);
}

bool InfraredVideoDecoderPrivate::skipImplausibleAudio()
{
    const size_t next = m_audioQueue.currentIndex() + 1;
    if (m_plausibleEndUs < 0 || next >= m_audioQueue.size() ||
        audioUs(m_audioQueue.at(next).timestamp) <= m_plausibleEndUs)
        return false;
    // Sound stamped past every plausible end (a damaged time scale) would be waited for for days;
    // the frames come in time order, so the rest lies past it too.
    for (size_t index = next; index < m_audioQueue.size(); ++index)
        m_audioQueue.at(index).delivered = true;
    m_audioQueue.setCurrent(m_audioQueue.size() - 1);
    return true;
}

void InfraredVideoDecoderPrivate::showCurrent(int64_t now, std::optional<int64_t> positionUs)
{
    if (!m_videoQueue.hasCurrent())
        return;
    finishPendingIrFrame();
    deliverCurrentPicture(positionUs);
    // The part of the span before the position counts as played, at the speed rate; while paused,
    // as played up to the pause, so that resume() goes on from the position.
    int64_t playedUs = 0;
    if (positionUs) {
        const int64_t pictureTs = m_videoQueue.current().timestamp;
        if (pictureTs != AV_NOPTS_VALUE && *positionUs > deliveredUs(pictureTs) &&
            !__builtin_sub_overflow(*positionUs, deliveredUs(pictureTs), &playedUs))
            playedUs = int64_t(double(std::max<int64_t>(playedUs, 0)) / m_speedRate.load());
        else
            playedUs = 0;
        const int64_t pausedAt = m_pausedAtUs.load();
        if (m_pauseRequested.load() && pausedAt != kClockUnset)
            now = pausedAt;
    }
    m_clockBase = now - playedUs;
    if (m_irStream < 0 || m_irQueue.empty())
        return;
    const int64_t pictureTime = m_videoQueue.current().timestamp;
    size_t index = 0;
    while (index + 1 < m_irQueue.size() && m_irQueue.at(index).timestamp < pictureTime)
        ++index;
    m_irQueue.setCurrent(index);
    deliverIr(m_irQueue.current());
}

void InfraredVideoDecoderPrivate::catchUpIr()
{
    finishPendingIrFrame();
    const int64_t pictureTime = m_videoQueue.current().timestamp;
    // A frame made current as the first of an empty queue has not been shown yet.
    if (m_irQueue.hasCurrent() && !m_irQueue.current().delivered && m_irQueue.current().timestamp <= pictureTime)
        deliverIr(m_irQueue.current());
    while (m_irQueue.hasCurrent() && !m_irQueue.currentIsLast() &&
           m_irQueue.at(m_irQueue.currentIndex() + 1).timestamp <= pictureTime) {
        m_irQueue.setCurrent(m_irQueue.currentIndex() + 1);
        deliverIr(m_irQueue.current());
    }
}

void InfraredVideoDecoderPrivate::deliverAudioUpTo(int64_t pictureUs, bool deliver)
{
    if (!m_audioQueue.hasCurrent())
        return;
    const auto handle = [&](DecodedAudio& audio) {
        if (deliver)
            deliverAudio(audio);
        else
            audio.delivered = true; // skipped with its long gap
    };
    if (!m_audioQueue.current().delivered && audioUs(m_audioQueue.current().timestamp) <= pictureUs)
        handle(m_audioQueue.current());
    while (!m_audioQueue.currentIsLast() &&
           audioUs(m_audioQueue.at(m_audioQueue.currentIndex() + 1).timestamp) <= pictureUs) {
        m_audioQueue.setCurrent(m_audioQueue.currentIndex() + 1);
        handle(m_audioQueue.current());
    }
}

void InfraredVideoDecoderPrivate::alignVideoToIr()
{
    if (!m_irQueue.hasCurrent() || m_videoQueue.empty())
        return;
    if (!m_videoQueue.hasCurrent())
        m_videoQueue.setCurrent(0);
    const int64_t irTime = m_irQueue.current().timestamp;
    size_t index = m_videoQueue.currentIndex();
    if (irTime > m_videoQueue.at(index).timestamp) {
        while (m_videoQueue.at(index).timestamp < irTime && index + 1 < m_videoQueue.size())
            ++index;
    } else {
        while (m_videoQueue.at(index).timestamp > irTime && index > 0)
            --index;
    }
    m_videoQueue.setCurrent(index);
}

int64_t InfraredVideoDecoderPrivate::deliveredUs(int64_t timestamp) const
{
    const AVStream* video = m_input->streams[m_videoStream];
    int64_t fromStart = 0;
    if (__builtin_sub_overflow(timestamp, startTimeOf(video), &fromStart))
        fromStart = timestamp; // no time, or a damaged one: as it stands
    return av_rescale_q(fromStart, video->time_base, kMicroseconds);
}

void InfraredVideoDecoderPrivate::deliverCurrentPicture(std::optional<int64_t> positionUs)
{
    if (!m_videoQueue.hasCurrent())
        return;
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    // Nobody takes pictures: none is converted.
    if (!calls.onDecodedVideo)
        return;
    DecodedPicture& picture = m_videoQueue.current();
    const AVFrame* frame = picture.frame.get();
    m_videoRecord = OrvelVideoFrameData();
    const AVPixelFormat output = m_outputPixelFormat;
    const uint8_t* data = nullptr;
    int size = 0;
    const ConvertedPicture* converted = picture.conversion ? m_conversionsAhead.finish(*picture.conversion) : nullptr;
    if (converted) {
        data = converted->data;
        size = converted->size;
        // Kept until the next delivery only: shown again, the picture is converted anew.
        m_deliveredConversion = std::move(picture.conversion);
    } else {
        // Not converted ahead: converted here, the same way.
        picture.conversion.reset();
        m_deliveredConversion.reset();
        m_pictureConverter = pictureConverterFor(m_pictureConverter, *frame, output);
        ensurePooledPictureFrame(m_convertedPicture, output, frame->width, frame->height, FrameMemory::shared());
        size = convertToPacked(m_pictureConverter, *frame, output, kPictureAlignment, m_convertedPicture, m_videoBuffer,
                               data);
    }
    if (size > 0) {
        m_videoRecord.format = m_options.videoFormat;
        m_videoRecord.timestamp = positionUs.value_or(deliveredUs(m_videoQueue.current().timestamp));
        m_videoRecord.width = frame->width;
        m_videoRecord.height = frame->height;
        m_videoRecord.length = size;
        m_videoRecord.data = data;
    }
    calls.onDecodedVideo(&m_videoRecord, user);
}

void InfraredVideoDecoderPrivate::convertAhead()
{
    // Only while playing on: a seek or a step may never show the pictures after the current one.
    if (!m_videoQueue.hasCurrent() || m_pauseRequested.load() || m_seekRequested.load() || m_stepBackRequested.load() ||
        m_outputPixelFormat == AV_PIX_FMT_NONE)
        return;
    void* user = nullptr;
    if (!callbacks(user).onDecodedVideo)
        return;
    const size_t first = m_videoQueue.currentIndex() + 1;
    const size_t end = std::min(m_videoQueue.size(), first + kPicturesConvertedAhead);
    for (size_t index = first; index < end; ++index) {
        DecodedPicture& picture = m_videoQueue.at(index);
        if (!picture.conversion)
            picture.conversion = m_conversionsAhead.submit(*picture.frame, m_outputPixelFormat);
    }
}

void InfraredVideoDecoderPrivate::deliverIr(IrFrameEntry& entry)
{
    entry.delivered = true;
    std::vector<AnalysisObjectInfo> objects;
    const bool readable = entry.analysisJson.empty() || readAnalysisDocument(entry.analysisJson, objects);
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    if (readable) {
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(m_recordsMutex);
            if (!(objects == m_analysisObjects)) {
                m_analysisObjects = std::move(objects);
                changed = true;
            }
        }
        if (changed && calls.onStreamInfo)
            calls.onStreamInfo(4, user);
    }
    OrvelIrFrameData frame;
    frame.dataType = 2;
    frame.count = uint32_t(entry.values.size());
    frame.data = entry.values.data();
    if (calls.onDecodedIr)
        calls.onDecodedIr(&frame, user);
}

void InfraredVideoDecoderPrivate::deliverAudio(DecodedAudio& audio)
{
    audio.delivered = true;
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    // Nobody takes sound: none is converted.
    if (!calls.onDecodedAudio)
        return;
    const AVFrame* frame = audio.frame.get();
    m_audioRecord = OrvelAudioFrameData();
    const AVSampleFormat output = sampleFormatForCode(m_options.audioSampleFormat);
    const int outputChannels = m_options.audioChannels == 1 ? 1 : 2;
    bool converted = false;
    if (!m_audioResampler && output != AV_SAMPLE_FMT_NONE) {
        AVChannelLayout layout;
        av_channel_layout_default(&layout, outputChannels);
        SwrContext* resampler = nullptr;
        int made =
            swr_alloc_set_opts2(&resampler, &layout, output, m_audioDecoder->sample_rate, &m_audioDecoder->ch_layout,
                                m_audioDecoder->sample_fmt, m_audioDecoder->sample_rate, 0, nullptr);
        if (made >= 0)
            made = swr_init(resampler);
        if (made < 0) {
            swr_free(&resampler);
            debugOutput("audio sample convert failed:" + ffmpegErrorText(made));
        }
        m_audioResampler.reset(resampler);
    }
    if (m_audioResampler) {
        const int estimate = swr_get_out_samples(m_audioResampler.get(), frame->nb_samples);
        const int size = av_samples_get_buffer_size(nullptr, outputChannels, estimate, output, 1);
        if (estimate > 0 && size > 0) {
            if (m_audioBuffer.size() != size_t(size))
                m_audioBuffer.resize(size_t(size));
            uint8_t* planes[AV_NUM_DATA_POINTERS] = {};
            int stride = 0;
            av_samples_fill_arrays(planes, &stride, m_audioBuffer.data(), outputChannels, estimate, output, 1);
            const int samples = swr_convert(m_audioResampler.get(), planes, estimate,
                                            const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            if (samples < 0) {
                debugOutput("audio sample convert failed:" + ffmpegErrorText(samples));
            } else {
                // Only what was converted: the estimate may be larger.
                m_audioRecord.format = AudioFrameFormatPcm;
                m_audioRecord.timestamp = av_rescale_q(audio.timestamp - startTimeOf(m_input->streams[m_audioStream]),
                                                       m_input->streams[m_audioStream]->time_base, kMicroseconds);
                m_audioRecord.sampleFormat = m_options.audioSampleFormat;
                m_audioRecord.sampleRate = m_audioDecoder->sample_rate;
                m_audioRecord.channels = m_options.audioChannels;
                m_audioRecord.sampleCount = samples;
                m_audioRecord.length =
                    samples > 0 ? av_samples_get_buffer_size(nullptr, outputChannels, samples, output, 1) : 0;
                m_audioRecord.data = m_audioBuffer.data();
                converted = true;
            }
        }
    }
    if (!converted)
        m_audioRecord = OrvelAudioFrameData();
    calls.onDecodedAudio(&m_audioRecord, user);
}
