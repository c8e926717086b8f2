// Set-up of the three streams of a new file.
#include "InfraredVideoRecorderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/FrameRate.h"
#include "calorix/irvideo/CodeTables.h"

extern "C" {
#include <libavutil/opt.h>
}

using namespace calorix::irvideo;
using calorix::debugOutput;

namespace {

constexpr AVRational kRecorderVideoTimeBase = {1, 90000};

} // namespace

// Opens the encoder for H.264 input too, where its parameters describe the stream although the
// units pass by it. Failure returns false and leaves what was already made in the members.
bool InfraredVideoRecorderPrivate::setUpVideoStream()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    AVStream* stream = codec ? avformat_new_stream(m_muxer.get(), nullptr) : nullptr;
    if (!stream) {
        debugOutput(codec ? "avformat_new_stream error" : "H.264 encoder libx264 not found");
        return false;
    }
    m_videoStream = stream->index;
    stream->time_base = kRecorderVideoTimeBase;
    // Any double may come; the rule keeps the conversion defined.
    const int wholeFrameRate = int(calorix::usableFrameRate(m_options.frameRate));
    // The cast cuts the fraction: a usable rate of 29.97 becomes 29/1. The index writer below gets
    // the rate as set.
    stream->avg_frame_rate = {wholeFrameRate, 1};
    stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    stream->codecpar->codec_id = codec->id;
    stream->codecpar->format = AV_PIX_FMT_YUV420P;
    stream->codecpar->width = m_options.width;
    stream->codecpar->height = m_options.height;

    m_videoEncoder.reset(avcodec_alloc_context3(codec));
    if (!m_videoEncoder || avcodec_parameters_to_context(m_videoEncoder.get(), stream->codecpar) < 0)
        return false;
    m_videoEncoder->flags = 0;
    m_videoEncoder->time_base = kRecorderVideoTimeBase;
    m_videoEncoder->codec_tag = MKTAG('a', 'v', 'c', '1');
    // The rate control of libx264 reads the frame rate, not the time base.
    if (wholeFrameRate > 0)
        m_videoEncoder->framerate = {wholeFrameRate, 1};
    AVDictionary* encoderOptions = nullptr;
    // zerolatency turns off lookahead and B-frames, so packets leave in picture order.
    // holdVideoPacket relies on this when it takes the distance between two packets as a duration.
    av_dict_set(&encoderOptions, "tune", "zerolatency", 0);
    av_dict_set(&encoderOptions, "preset", "slow", 0);
    const int opened = avcodec_open2(m_videoEncoder.get(), codec, &encoderOptions);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed whether
    // opening worked or not.
    av_dict_free(&encoderOptions);
    if (opened < 0) {
        debugOutput("open video codec error: " + ffmpegErrorText(opened));
        return false;
    }
    // Brings back what the encoder settled on while opening, so the stream describes the real
    // output.
    if (avcodec_parameters_from_context(stream->codecpar, m_videoEncoder.get()) < 0)
        return false;

    // Clock and hold state start afresh for the new file. With m_hasPictureTime false, fileTimeOf
    // treats the next picture as the first and may shift the recording's times to begin at it.
    m_firstKeyFrameSeen = false;
    m_indexWriter.start(m_options.frameRate);
    m_lastVideoPts = 0;
    m_hasVideoPacket = false;
    m_lastPictureTime = 0;
    m_hasPictureTime = false;
    m_pictureTimeShift = 0;
    m_lastPictureCameraUs = 0;
    m_heldDuration = 0;
    m_irKeyFramePending = false;

    // The filter is optional: if it is missing or cannot start, the pointer stays empty,
    // writeVideoPacket skips it and set-up goes on.
    if (const AVBitStreamFilter* filter = av_bsf_get_by_name("h264_mp4toannexb")) {
        AVBSFContext* context = nullptr;
        if (av_bsf_alloc(filter, &context) >= 0) {
            // Owned before it is initialised, so the reset after a failure frees it.
            m_annexBFilter.reset(context);
            avcodec_parameters_copy(context->par_in, stream->codecpar);
            // The filter reads its input parameters and time base in av_bsf_init, so both must be
            // set first.
            context->time_base_in = kRecorderVideoTimeBase;
            if (av_bsf_init(context) < 0)
                m_annexBFilter.reset();
        }
    }

    // Only the frame itself; encodePicture gives it buffers when the first picture comes.
    m_videoFrame = makeFrame();
    if (!m_videoFrame)
        return false;
    // Pictures of an unknown code find no converter; they are refused when they arrive.
    m_pictureConverter.reset(
        sws_getContext(m_options.width, m_options.height, pixelFormatForCode(m_options.videoFormat), m_options.width,
                       m_options.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    return true;
}

// Opens the AAC encoder even for sound that is AAC already, because the stream takes its
// description from it and writeAudioPacket its sample rate.
bool InfraredVideoRecorderPrivate::setUpAudioStream()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    AVStream* stream = codec ? avformat_new_stream(m_muxer.get(), nullptr) : nullptr;
    if (!stream) {
        debugOutput(codec ? "avformat_new_stream error" : "AAC encoder aac not found");
        return false;
    }
    m_audioStream = stream->index;
    stream->time_base = {1, m_options.sampleRate};

    m_audioEncoder.reset(avcodec_alloc_context3(codec));
    if (!m_audioEncoder)
        return false;
    m_audioEncoder->codec_type = AVMEDIA_TYPE_AUDIO;
    // FFmpeg's aac encoder takes planar float only, so input in that format needs no resampler
    // below.
    m_audioEncoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_audioEncoder->sample_rate = m_options.sampleRate;
    // One channel stays mono; every other count becomes stereo. writePcm measures its blocks by
    // this layout, not by the count in the options.
    av_channel_layout_default(&m_audioEncoder->ch_layout, m_options.channels == 1 ? 1 : 2);
    m_audioEncoder->time_base = stream->time_base;
    // A sample rate of zero or less never reaches the encoder and is reported as an invalid
    // argument.
    const int opened = m_options.sampleRate > 0 ? avcodec_open2(m_audioEncoder.get(), codec, nullptr) : AVERROR(EINVAL);
    if (opened < 0) {
        debugOutput("open audio codec error: " + ffmpegErrorText(opened));
        return false;
    }
    // Copies the AudioSpecificConfig the encoder made, which players need.
    if (avcodec_parameters_from_context(stream->codecpar, m_audioEncoder.get()) < 0)
        return false;

    // Both clocks count samples, one those written and one those sent to the encoder, and start at
    // 0 with each file.
    m_audioSampleClock = 0;
    m_audioSamplesSent = 0;
    if (m_options.audioFormat == AudioFrameFormatPcm && m_options.sampleFormat != AudioSampleFormatFloatPlanar) {
        SwrContext* resampler = nullptr;
        // Rate and layout are the same on both sides, so only the sample format changes and the
        // sample count is kept.
        const AVSampleFormat input = sampleFormatForCode(m_options.sampleFormat);
        if (input == AV_SAMPLE_FMT_NONE ||
            swr_alloc_set_opts2(&resampler, &m_audioEncoder->ch_layout, m_audioEncoder->sample_fmt,
                                m_audioEncoder->sample_rate, &m_audioEncoder->ch_layout, input,
                                m_audioEncoder->sample_rate, 0, nullptr) < 0) {
            debugOutput("audio resampler error: no such sample format");
            return false;
        }
        // Handed to its owner before swr_init, so a failed start still frees it.
        m_audioResampler.reset(resampler);
        const int initialised = swr_init(resampler);
        if (initialised < 0) {
            debugOutput("audio resampler error: " + ffmpegErrorText(initialised));
            return false;
        }
    }
    return true;
}

// IR packets travel as plain binary data in a stream of their own. It asks for the video stream's
// clock, so picture times can serve as IR times unchanged.
bool InfraredVideoRecorderPrivate::setUpIrStream()
{
    AVStream* stream = avformat_new_stream(m_muxer.get(), nullptr);
    if (!stream)
        return false;
    m_irStream = stream->index;
    stream->id = 0;
    stream->time_base = kRecorderVideoTimeBase;
    stream->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    stream->codecpar->codec_id = AV_CODEC_ID_BIN_DATA;
    // A tag of 0 leaves the choice of a fitting one to the muxer.
    stream->codecpar->codec_tag = 0;
    return true;
}
