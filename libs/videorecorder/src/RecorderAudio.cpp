// Sound into the audio stream: AAC units as they are, or PCM encoded to AAC.
#include "InfraredVideoRecorderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/irvideo/CodeTables.h"

#include <algorithm>
#include <cstring>

using namespace calorix::irvideo;
using calorix::debugOutput;

// The path is chosen by the audio format set in the options, since the frame itself is not asked
// for one. False means no recording, no audio stream or a failed write; sound left out on purpose
// returns true.
bool InfraredVideoRecorderPrivate::writeAudioFrame(const OrvelAudioFrameData& frame)
{
    if (!isRecording() || !m_options.hasAudio || m_audioStream < 0)
        return false;
    // Sound ahead of the first key picture is dropped and still counts as success. The sample
    // clock stands still meanwhile, so the first sound written gets time 0.
    if (!m_firstKeyFrameSeen)
        return true;
    if (m_options.audioFormat == AudioFrameFormatAac)
        return writeAacUnit(frame);
    if (m_options.audioFormat == AudioFrameFormatPcm)
        return writePcm(frame);
    // Sound of another format is accepted and not written.
    return true;
}

// One ready AAC unit becomes one packet. Its time is the count of samples written so far, not a
// time from the caller: units of 1024 samples get 0, 1024, 2048 and so on.
bool InfraredVideoRecorderPrivate::writeAacUnit(const OrvelAudioFrameData& frame)
{
    if (!frame.data || frame.length <= 0)
        return false;
    PacketPtr packet = makePacket();
    if (!packet || av_new_packet(packet.get(), frame.length) < 0)
        return false;
    std::memcpy(packet->data, frame.data, size_t(frame.length));
    packet->pts = packet->dts = m_audioSampleClock;
    packet->duration = frame.sampleCount;
    m_audioSampleClock += frame.sampleCount;
    return writeAudioPacket(packet.get());
}

// Brings a PCM block into the encoder's planar float format, then encodes it at once or collects
// it in the FIFO until a whole encoder frame is there.
bool InfraredVideoRecorderPrivate::writePcm(const OrvelAudioFrameData& frame)
{
    AVCodecContext* encoder = m_audioEncoder.get();
    const int channels = encoder->ch_layout.nb_channels;
    const AVSampleFormat input = sampleFormatForCode(m_options.sampleFormat);
    const int sampleBytes = av_get_bytes_per_sample(input);
    const int64_t planeBytes = int64_t(frame.sampleCount) * sampleBytes;
    // planeBytes is one channel's share, in packed input too. 1024 samples of 16 bits in two
    // channels give 2048 bytes a channel, so at least 4096 must have come. An unknown sample
    // format has 0 bytes per sample and is refused here as well.
    if (frame.sampleCount <= 0 || !frame.data || sampleBytes <= 0 || frame.length < planeBytes * channels)
        return false;

    FramePtr samples = makeFrame();
    if (!samples)
        return false;
    // av_frame_get_buffer sizes the planes from the format, sample count and channel layout, so
    // these must be set before it.
    samples->format = encoder->sample_fmt;
    samples->nb_samples = frame.sampleCount;
    samples->sample_rate = encoder->sample_rate;
    if (av_channel_layout_copy(&samples->ch_layout, &encoder->ch_layout) < 0 ||
        av_frame_get_buffer(samples.get(), 0) < 0)
        return false;
    if (m_options.sampleFormat == AudioSampleFormatFloatPlanar) {
        // Every plane, not only the first: planar blocks carry their channels one after another.
        for (int channel = 0; channel < channels; ++channel)
            std::memcpy(samples->extended_data[channel], frame.data + channel * planeBytes,
                        size_t(std::min<int64_t>(planeBytes, samples->linesize[0])));
    } else {
        const uint8_t* inputPlanes[AV_NUM_DATA_POINTERS] = {};
        const bool planar = av_sample_fmt_is_planar(input);
        // Packed input has its channels interleaved in a single plane; planar input has one plane
        // per channel, each planeBytes after the one before.
        for (int channel = 0; channel < (planar ? channels : 1); ++channel)
            inputPlanes[channel] = frame.data + channel * planeBytes;
        const int converted = swr_convert(m_audioResampler.get(), samples->extended_data, samples->nb_samples,
                                          inputPlanes, frame.sampleCount);
        if (converted < 0)
            return false;
        samples->nb_samples = converted;
    }

    // A block of exactly one encoder frame skips the FIFO, but only while none exists. Once a
    // block of another size has created it, later blocks must queue behind the samples waiting
    // there, or the sound would leave in the wrong order.
    if (!m_audioFifo && samples->nb_samples == encoder->frame_size)
        return encodeAudio(samples.get(), samples->nb_samples);
    if (!m_audioFifo) {
        m_audioFifo.reset(av_audio_fifo_alloc(encoder->sample_fmt, channels, samples->nb_samples));
        if (!m_audioFifo)
            return false;
    }
    // Room is made for the waiting samples plus the new ones; a write that stores fewer than given
    // counts as failure.
    if (av_audio_fifo_realloc(m_audioFifo.get(), av_audio_fifo_size(m_audioFifo.get()) + samples->nb_samples) < 0 ||
        av_audio_fifo_write(m_audioFifo.get(), reinterpret_cast<void**>(samples->extended_data), samples->nb_samples) <
            samples->nb_samples)
        return false;
    return encodeFromFifo(false);
}

// Sends whole encoder frames while the FIFO has them. With a frame size of 1024, a block of 1500
// samples gives one frame and leaves 476 waiting; with padLastFrame those 476 go out too, followed
// by 548 samples of silence.
bool InfraredVideoRecorderPrivate::encodeFromFifo(bool padLastFrame)
{
    AVCodecContext* encoder = m_audioEncoder.get();
    const int frameSize = encoder->frame_size;
    while (m_audioFifo && av_audio_fifo_size(m_audioFifo.get()) > 0 &&
           (av_audio_fifo_size(m_audioFifo.get()) >= frameSize || padLastFrame)) {
        FramePtr samples = makeFrame();
        if (!samples)
            return false;
        samples->format = encoder->sample_fmt;
        samples->nb_samples = frameSize;
        samples->sample_rate = encoder->sample_rate;
        if (av_channel_layout_copy(&samples->ch_layout, &encoder->ch_layout) < 0 ||
            av_frame_get_buffer(samples.get(), 0) < 0)
            return false;
        // The rest of the last frame is silence.
        av_samples_set_silence(samples->extended_data, 0, frameSize, encoder->ch_layout.nb_channels,
                               encoder->sample_fmt);
        // The read overwrites only as many samples as the FIFO holds, so the silence must be laid
        // down before it.
        if (av_audio_fifo_read(m_audioFifo.get(), reinterpret_cast<void**>(samples->extended_data), frameSize) < 0)
            return false;
        if (!encodeAudio(samples.get(), frameSize))
            return false;
    }
    return true;
}

// Sends one frame and writes whatever packets the encoder has ready, which may be none as it holds
// sound back. A null frame tells it to give up the rest.
bool InfraredVideoRecorderPrivate::encodeAudio(AVFrame* frame, int64_t packetDuration)
{
    // The encoder's own clock counts samples sent; the packets take the clock of samples written.
    if (frame) {
        frame->pts = m_audioSamplesSent;
        m_audioSamplesSent += frame->nb_samples;
    }
    const int accepted = avcodec_send_frame(m_audioEncoder.get(), frame);
    if (accepted < 0) {
        debugOutput(ffmpegErrorText(accepted));
        return false;
    }
    PacketPtr packet = makePacket();
    bool written = true;
    while (packet && avcodec_receive_packet(m_audioEncoder.get(), packet.get()) >= 0) {
        // The encoder's own packet times are replaced, so the delay it adds at the start does not
        // reach the file.
        packet->pts = packet->dts = m_audioSampleClock;
        packet->duration = packetDuration;
        m_audioSampleClock += packetDuration;
        // The write stands before the && so that one failed packet does not keep later ones from
        // being written.
        written = writeAudioPacket(packet.get()) && written;
        av_packet_unref(packet.get());
    }
    return written;
}

// Takes m_lock itself, and a std::mutex cannot be locked twice by one thread, so callers must not
// hold it. Encoding thus runs outside the lock.
bool InfraredVideoRecorderPrivate::writeAudioPacket(AVPacket* packet)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Asked again because the check in writeAudioFrame ran without the lock.
    if (!m_muxer || !isRecording())
        return false;
    packet->stream_index = m_audioStream;
    const AVRational sampleTimeBase = {1, m_audioEncoder->sample_rate};
    // Packets arrive counted in samples, but the muxer may have chosen another time base for the
    // stream.
    av_packet_rescale_ts(packet, sampleTimeBase, m_muxer->streams[m_audioStream]->time_base);
    const int written = av_interleaved_write_frame(m_muxer.get(), packet);
    if (written < 0) {
        debugOutput("write audio packet error:" + ffmpegErrorText(written));
        return false;
    }
    return true;
}

// Must run while the recording still counts as active and without m_lock held, since
// writeAudioPacket refuses or blocks otherwise. AAC units need no ending, as nothing of them is
// kept back.
void InfraredVideoRecorderPrivate::finishAudio()
{
    if (!m_audioEncoder || m_options.audioFormat != AudioFrameFormatPcm)
        return;
    // The samples short of a whole frame go out padded, then the encoder gives what it holds.
    encodeFromFifo(true);
    encodeAudio(nullptr, m_audioEncoder->frame_size);
}
