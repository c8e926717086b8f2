/*
 * Muxes video and sound into a media file through FFmpeg, whose output reaches a QueuedFile by way
 * of writeBytes and seekTo. An open writes the header, writeVideo and writeAudio feed
 * encodeAndWrite or writePacket, and finishQueued writes the trailer. m_state holds the progress:
 * 0 closed, 1 header written, 2 video begun, 3 sound begun, -1 finishing. release returns it to 0,
 * after which the recorder can be opened again. No lock is taken here, so callers must serialise
 * their calls. The single-picture functions stand apart and use none of this state.
 */
#include "Mp4StreamRecorder.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/FragmentedMp4.h"
#include "calorix/common/FrameRate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace calorix::livestream {

namespace {

constexpr int kDefaultAudioBitRate = 90000;
constexpr int kDefaultSampleRate = 16000;
// Samples per channel set aside for resampled sound when the encoder accepts blocks of varying
// size and so names no size of its own.
constexpr int kVariableFrameCapacity = 10000;
constexpr int kPictureBitRate = 1000000;
constexpr int kPictureGroupSize = 12;

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// A codec without a format list gives false, the same as a format that is not offered. Callers
// therefore test the list for null first and then keep the source format.
bool offersPixelFormat(const AVCodec* codec, int format)
{
    for (const AVPixelFormat* at = codec->pix_fmts; at != nullptr && *at != AV_PIX_FMT_NONE; ++at) {
        if (*at == format)
            return true;
    }
    return false;
}

bool offersSampleFormat(const AVCodec* codec, int format)
{
    for (const AVSampleFormat* at = codec->sample_fmts; at != nullptr && *at != AV_SAMPLE_FMT_NONE; ++at) {
        if (*at == format)
            return true;
    }
    return false;
}

// 1 / the decoder's frame rate, or 1/25 when the stream gives none.
AVRational videoTimeBase(const AVCodecContext* context)
{
    const AVRational rate = context->framerate;
    // The fraction is turned over: 30000/1001 frames a second gives ticks of 1001/30000 second. A
    // zero in either part would make an unusable time base.
    if (rate.num > 0 && rate.den > 0)
        return AVRational{rate.den, rate.num};
    return AVRational{1, 25};
}

// Returns a frame with its own buffers, or null. The caller frees it.
AVFrame* allocatePicture(int format, int width, int height)
{
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr)
        return nullptr;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 32) < 0) {
        // This also sets frame to null, so the return below reports the failure.
        av_frame_free(&frame);
        debugOutput("Could not allocate frame data.\n");
    }
    return frame;
}

} // namespace

// Without a flush, frames still held inside the encoders are left out, but the trailer is written.
Mp4StreamRecorder::~Mp4StreamRecorder()
{
    // The file is finished by its writer; nothing waits for it here.
    if (m_state > 0)
        finishQueued(false);
    release();
}

bool Mp4StreamRecorder::open(const std::string& path, const AVCodecContext* videoContext,
                             const AVCodecContext* audioContext)
{
    // Tested before the file is created, so an open on a busy recorder leaves the path untouched.
    // The other open tests again for those who call it directly.
    if (m_state != 0 || m_output != nullptr)
        return false;
    std::shared_ptr<QueuedFile> file = QueuedFile::create(path);
    if (file == nullptr) {
        debugPrintf("Could not open '%s'\n", path.c_str());
        return false;
    }
    if (!open(file, videoContext, audioContext)) {
        // The shared pointer was passed as a copy, so the file can still be abandoned after the
        // inner open took its own. The name is then removed, leaving no half-made file.
        file->abandon();
        std::remove(path.c_str());
        return false;
    }
    return true;
}

// Takes a file that already exists as a queue. The container follows from the extension of its
// path. A null context leaves that stream out, but at least one stream must come about. If a later
// step fails, release undoes the earlier ones and closes the file.
bool Mp4StreamRecorder::open(std::shared_ptr<QueuedFile> file, const AVCodecContext* videoContext,
                             const AVCodecContext* audioContext)
{
    if (m_state != 0 || m_output != nullptr || file == nullptr)
        return false;
    m_hasWriteFailed = false;
    m_hasFallenBehind = false;
    const std::string& path = file->path();
    if (avformat_alloc_output_context2(&m_output, nullptr, nullptr, path.c_str()) < 0 || m_output == nullptr) {
        debugOutput("Could not deduce output format from file extension: using MPEG.\n");
        return false;
    }
    m_path = path;
    // From here on release closes the file, so each failure below must go through it.
    m_file = std::move(file);
    m_position = 0;
    m_size = 0;
    m_videoFrameCount = 0;
    m_audioSampleCount = 0;
    m_indexWriter = FragmentedMp4IndexWriter();
    const AVOutputFormat* format = m_output->oformat;
    bool isMade = true;
    if (videoContext != nullptr && format->video_codec != AV_CODEC_ID_NONE)
        isMade = addVideoStream(videoContext);
    if (isMade && audioContext != nullptr && format->audio_codec != AV_CODEC_ID_NONE)
        isMade = addAudioStream(audioContext);
    isMade = isMade && (m_videoStream != nullptr || m_audioStream != nullptr);
    if (isMade && (format->flags & AVFMT_NOFILE) == 0) {
        // The muxer writes into the queued file, seeking as in a file of its own.
        constexpr int kBufferBytes = 32768;
        // The buffer must come from av_malloc, because FFmpeg may replace it with one of its own
        // and release frees whichever is there through FFmpeg.
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
        m_output->pb = buffer != nullptr
                           ? avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, &Mp4StreamRecorder::writeBytes,
                                                &Mp4StreamRecorder::seekTo)
                           : nullptr;
        // When the context could not be made, the buffer still belongs to this method. av_free
        // accepts null, which covers a failed av_malloc.
        if (m_output->pb == nullptr) {
            av_free(buffer);
            debugPrintf("Could not open '%s'\n", path.c_str());
            isMade = false;
        } else {
            // Tells FFmpeg that the I/O context belongs to the caller; release frees it.
            m_output->flags |= AVFMT_FLAG_CUSTOM_IO;
        }
    }
    if (isMade) {
        // MP4 recordings are written in fragments, so that one cut by a full disk or a process that
        // dies still plays up to its last whole fragment (calorix/common/FragmentedMp4.h).
        AVDictionary* options = nullptr;
        if (std::strcmp(format->name, "mp4") == 0) {
            // The time base turned over is the frame rate again: 1001/30000 gives about 29.97. A
            // file with sound only uses the default rate.
            const double frameRate = m_videoStream != nullptr
                                         ? usableFrameRate(double(m_videoTimeBaseDen) / double(m_videoTimeBaseNum))
                                         : kDefaultFrameRate;
            setFragmentedMp4Options(m_output, &options, frameRate);
            m_indexWriter.start(frameRate);
        }
        // The muxer may choose another time base for a stream here, which is why writePacket reads
        // stream->time_base at each write. Options it did not take remain in the dictionary and
        // are freed next.
        const int result = avformat_write_header(m_output, &options);
        av_dict_free(&options);
        if (result < 0) {
            debugPrintf("Error occurred when opening output file: %s\n", errorText(result).c_str());
            isMade = false;
        }
    }
    if (!isMade) {
        release();
        return false;
    }
    m_state = 1;
    return true;
}

// Called by FFmpeg with the recorder as opaque. It reports the full length or an error, so there
// are no partial writes.
int Mp4StreamRecorder::writeBytes(void* opaque, uint8_t* data, int length)
{
    auto* self = static_cast<Mp4StreamRecorder*>(opaque);
    if (length <= 0)
        return 0;
    if (self->m_file == nullptr || !self->m_file->writeAt(self->m_position, data, static_cast<size_t>(length)))
        return AVERROR(EIO);
    // The position moves only after the file took the bytes. The size is the furthest point
    // reached: with 5000 bytes written, a seek back to 40 and a write of 4 leave the position at
    // 44 and the size at 5000.
    self->m_position += static_cast<uint64_t>(length);
    self->m_size = std::max(self->m_size, self->m_position);
    return length;
}

int64_t Mp4StreamRecorder::seekTo(void* opaque, int64_t offset, int whence)
{
    auto* self = static_cast<Mp4StreamRecorder*>(opaque);
    // A size query answers without moving the position.
    if ((whence & AVSEEK_SIZE) != 0)
        return static_cast<int64_t>(self->m_size);
    int64_t target = offset;
    // AVSEEK_FORCE is only a hint and is masked off, so that the plain whence values match.
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        target = static_cast<int64_t>(self->m_position) + offset;
        break;
    case SEEK_END:
        target = static_cast<int64_t>(self->m_size) + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    // A target before the start is refused and the position stays. One past the end is allowed;
    // the size grows only when something is written there. With a size of 5000, SEEK_END and -8
    // give 4992.
    if (target < 0)
        return AVERROR(EINVAL);
    self->m_position = static_cast<uint64_t>(target);
    return target;
}

// Chooses between two ways. If the decoder's codec is the container's default one and the pixel
// format needs no conversion, packets are copied and m_videoEncoder stays null; otherwise pictures
// are encoded again. writeVideo tells the two apart by that null. What a failure leaves behind is
// freed by open.
bool Mp4StreamRecorder::addVideoStream(const AVCodecContext* videoContext)
{
    if (videoContext->width <= 0 || videoContext->height <= 0) {
        debugOutput("Could not add the video stream: no picture decoded yet.\n");
        return false;
    }
    const AVCodec* encoder = avcodec_find_encoder(m_output->oformat->video_codec);
    if (encoder == nullptr || encoder->type != AVMEDIA_TYPE_VIDEO) {
        debugPrintf("Could not find encoder for '%s'\n", avcodec_get_name(m_output->oformat->video_codec));
        return false;
    }
    const int width = videoContext->width;
    const int height = videoContext->height;
    int pixelFormat = videoContext->pix_fmt;
    // A missing list says nothing about the formats, so the picture's own is kept. Otherwise the
    // first format offered is taken, and converter and frame are made once for all pictures of the
    // file.
    if (encoder->pix_fmts != nullptr && !offersPixelFormat(encoder, pixelFormat)) {
        pixelFormat = encoder->pix_fmts[0];
        m_converter = sws_getContext(width, height, videoContext->pix_fmt, width, height,
                                     static_cast<AVPixelFormat>(pixelFormat), SWS_BICUBIC, nullptr, nullptr, nullptr);
        m_convertedFrame = allocatePicture(pixelFormat, width, height);
        if (m_converter == nullptr || m_convertedFrame == nullptr)
            return false;
    }
    m_videoStream = avformat_new_stream(m_output, nullptr);
    if (m_videoStream == nullptr) {
        debugOutput("Could not allocate stream\n");
        return false;
    }
    // The count already includes the new stream, so the first one gets id 0.
    m_videoStream->id = static_cast<int>(m_output->nb_streams) - 1;
    const AVRational timeBase = videoTimeBase(videoContext);
    m_videoTimeBaseNum = timeBase.num;
    m_videoTimeBaseDen = timeBase.den;
    m_videoStream->time_base = timeBase;
    if (videoContext->codec_id == encoder->id && m_converter == nullptr) {
        if (avcodec_parameters_from_context(m_videoStream->codecpar, videoContext) < 0) {
            debugOutput("Failed to copy context from input to output stream codec context\n");
            return false;
        }
        // The tag of the source may not suit this container; zero lets the muxer choose.
        m_videoStream->codecpar->codec_tag = 0;
        return true;
    }
    m_videoEncoder = avcodec_alloc_context3(encoder);
    if (m_videoEncoder == nullptr)
        return false;
    m_videoEncoder->width = width;
    m_videoEncoder->height = height;
    // One tick per picture, so that a picture's number can serve as its time stamp.
    m_videoEncoder->time_base = timeBase;
    m_videoEncoder->framerate = AVRational{timeBase.den, timeBase.num};
    m_videoEncoder->pix_fmt = static_cast<AVPixelFormat>(pixelFormat);
    // Such containers keep the codec's parameters in the file header. The flag must be set before
    // avcodec_open2 to have any effect.
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_videoEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int result = avcodec_open2(m_videoEncoder, encoder, nullptr);
    if (result < 0) {
        debugPrintf("Could not open video codec: %s\n", errorText(result).c_str());
        return false;
    }
    // Copied after the encoder is open, since opening it fills in the extra data that the header
    // needs.
    avcodec_parameters_from_context(m_videoStream->codecpar, m_videoEncoder);
    return true;
}

// Sound is always encoded again, never copied. The encoder keeps the source's rate and channels,
// and only the sample format may have to be converted.
bool Mp4StreamRecorder::addAudioStream(const AVCodecContext* audioContext)
{
    const AVCodec* encoder = avcodec_find_encoder(m_output->oformat->audio_codec);
    if (encoder == nullptr || encoder->type != AVMEDIA_TYPE_AUDIO) {
        debugPrintf("Could not find encoder for '%s'\n", avcodec_get_name(m_output->oformat->audio_codec));
        return false;
    }
    m_audioEncoder = avcodec_alloc_context3(encoder);
    if (m_audioEncoder == nullptr)
        return false;
    int sampleFormat = audioContext->sample_fmt;
    const bool needsResampling = encoder->sample_fmts != nullptr && !offersSampleFormat(encoder, sampleFormat);
    if (needsResampling)
        sampleFormat = encoder->sample_fmts[0];
    m_audioEncoder->sample_fmt = static_cast<AVSampleFormat>(sampleFormat);
    m_audioEncoder->bit_rate = audioContext->bit_rate > 0 ? audioContext->bit_rate : kDefaultAudioBitRate;
    m_audioEncoder->sample_rate = audioContext->sample_rate > 0 ? audioContext->sample_rate : kDefaultSampleRate;
    // A decoder that does not state its channels is taken as stereo.
    if (audioContext->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&m_audioEncoder->ch_layout, &audioContext->ch_layout);
    else
        av_channel_layout_default(&m_audioEncoder->ch_layout, 2);
    // One tick per sample: at 16000 samples a second, a time stamp of 8000 is half a second.
    m_audioEncoder->time_base = AVRational{1, m_audioEncoder->sample_rate};
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_audioEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(m_audioEncoder, encoder, nullptr);
    if (result < 0) {
        debugPrintf("Could not open audio codec: %s\n", errorText(result).c_str());
        return false;
    }
    if (needsResampling) {
        // An encoder with fixed blocks gets room for the larger of the two block sizes: 320 from
        // the decoder and 1024 for the encoder make 1024.
        m_resampledCapacity = (encoder->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE)
                                  ? kVariableFrameCapacity
                                  : std::max(audioContext->frame_size, m_audioEncoder->frame_size);
        // Layout and rate are the same on both sides, so the resampler changes the format alone
        // and the number of samples stays the same.
        result = swr_alloc_set_opts2(&m_resampler, &m_audioEncoder->ch_layout, m_audioEncoder->sample_fmt,
                                     m_audioEncoder->sample_rate, &m_audioEncoder->ch_layout, audioContext->sample_fmt,
                                     m_audioEncoder->sample_rate, 0, nullptr);
        if (result < 0 || swr_init(m_resampler) < 0)
            return false;
    }
    m_audioStream = avformat_new_stream(m_output, nullptr);
    if (m_audioStream == nullptr) {
        debugOutput("Could not allocate stream\n");
        return false;
    }
    m_audioStream->id = static_cast<int>(m_output->nb_streams) - 1;
    m_audioStream->time_base = m_audioEncoder->time_base;
    avcodec_parameters_from_context(m_audioStream->codecpar, m_audioEncoder);
    return true;
}

// False covers both a picture that was merely passed over, such as one before the first key
// picture, and a real failure. recordMp4 tells them apart by asking hasFallenBehind and
// hasWriteFailed.
bool Mp4StreamRecorder::writeVideo(const AVFrame* picture, const AVPacket* packet, const AVCodecContext* videoContext)
{
    if (m_state <= 0 || m_videoStream == nullptr || videoContext == nullptr)
        return false;
    // The size of a copied packet is known and counts in full. An encoder's output is not known
    // yet, so only the reserve of hasRoomFor is asked for.
    if (!hasRoomFor(m_videoEncoder == nullptr && packet != nullptr ? size_t(std::max(packet->size, 0)) : 0))
        return false;
    if (m_videoEncoder != nullptr) {
        if (picture == nullptr)
            return false;
        // Pictures are refused until the first key picture. Reaching state 2 also opens the way
        // for sound.
        if (m_state == 1) {
            if (!picture->key_frame)
                return false;
            m_state = 2;
        }
        AVFrame* input = m_inputFrame != nullptr ? m_inputFrame : (m_inputFrame = av_frame_alloc());
        if (input == nullptr)
            return false;
        // An earlier call may have returned before its own unref, and av_frame_ref needs an empty
        // target.
        av_frame_unref(input);
        if (m_converter != nullptr) {
            // The encoder may still hold a reference to the last converted picture. In that case
            // this call gives the frame a new buffer, so the scaling does not overwrite a picture
            // yet to be encoded.
            if (av_frame_make_writable(m_convertedFrame) < 0)
                return false;
            sws_scale(m_converter, picture->data, picture->linesize, 0, picture->height, m_convertedFrame->data,
                      m_convertedFrame->linesize);
            av_frame_ref(input, m_convertedFrame);
        } else if (av_frame_ref(input, picture) < 0) {
            return false;
        }
        // The number counts pictures written, not received, so those passed over leave no gap. At
        // 25 pictures a second, number 50 stands at second 2.
        input->pts = m_videoFrameCount;
        // The decoder's picture type would force the encoder's choice; none leaves it free.
        input->pict_type = AV_PICTURE_TYPE_NONE;
        const bool isWritten = encodeAndWrite(m_videoEncoder, input, m_videoStream);
        av_frame_unref(input);
        if (!isWritten)
            return false;
    } else {
        if (packet == nullptr)
            return false;
        // Copying starts at a packet marked key and nothing else.
        if (m_state == 1) {
            if (packet->flags != AV_PKT_FLAG_KEY)
                return false;
            m_state = 2;
        }
        // The original belongs to the decoder, while writing changes the stamps and the stream
        // index, so the changes go into a clone that shares the data.
        AVPacket* copy = av_packet_clone(packet);
        if (copy == nullptr)
            return false;
        // With both stamps equal, packets must arrive in display order.
        copy->pts = copy->dts = m_videoFrameCount;
        copy->duration = 1;
        const bool isWritten = writePacket(copy, m_videoStream, m_videoTimeBaseNum, m_videoTimeBaseDen);
        av_packet_free(&copy);
        if (!isWritten)
            return false;
    }
    ++m_videoFrameCount;
    return true;
}

// Takes one decoded block. Its false has the same double meaning as that of writeVideo.
bool Mp4StreamRecorder::writeAudio(const AVFrame* frame, const AVPacket*, const AVCodecContext* audioContext)
{
    if (m_state <= 0 || m_audioStream == nullptr || frame == nullptr || audioContext == nullptr)
        return false;
    // Sound waits for the video when the file has video.
    if (m_state == 1 && m_videoStream != nullptr)
        return false;
    if (!hasRoomFor(0))
        return false;
    if (m_state == 1 || m_state == 2) {
        if (!frame->key_frame)
            return false;
        // State 3 ends the key test for later blocks. writeVideo tests only for 1, so video goes
        // on unhindered.
        m_state = 3;
    }
    AVFrame* input = m_inputFrame != nullptr ? m_inputFrame : (m_inputFrame = av_frame_alloc());
    if (input == nullptr)
        return false;
    av_frame_unref(input);
    if (m_resampler != nullptr) {
        // Samples left inside the resampler come out with the new ones: 24 held and 1000 new need
        // room for 1024.
        const int64_t wanted =
            av_rescale_rnd(swr_get_delay(m_resampler, m_audioEncoder->sample_rate) + frame->nb_samples,
                           m_audioEncoder->sample_rate, m_audioEncoder->sample_rate, AV_ROUND_UP);
        if (m_resampledFrame == nullptr || wanted > m_resampledCapacity) {
            // Freeing sets the pointer to null, which sends the next test into allocation at the
            // larger capacity.
            av_frame_free(&m_resampledFrame);
            m_resampledCapacity = static_cast<int>(std::max<int64_t>(wanted, m_resampledCapacity));
        }
        if (m_resampledFrame == nullptr) {
            m_resampledFrame = av_frame_alloc();
            if (m_resampledFrame == nullptr)
                return false;
            // av_frame_get_buffer works out the buffer size from these fields, so they must be set
            // first.
            m_resampledFrame->format = m_audioEncoder->sample_fmt;
            m_resampledFrame->nb_samples = m_resampledCapacity;
            m_resampledFrame->sample_rate = m_audioEncoder->sample_rate;
            av_channel_layout_copy(&m_resampledFrame->ch_layout, &m_audioEncoder->ch_layout);
            if (av_frame_get_buffer(m_resampledFrame, 0) < 0) {
                debugOutput("Could not allocate frame data.\n");
                av_frame_free(&m_resampledFrame);
                return false;
            }
        }
        if (av_frame_make_writable(m_resampledFrame) < 0)
            return false;
        const int converted = swr_convert(m_resampler, m_resampledFrame->data, m_resampledCapacity,
                                          const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (converted < 0) {
            debugOutput("Error while converting\n");
            return true;
        }
        // The encoder's reference must show just the samples that came out.
        m_resampledFrame->nb_samples = converted;
        av_frame_ref(input, m_resampledFrame);
        // Back to the full capacity, because the frame is reused. If av_frame_make_writable has to
        // replace the buffer, it sizes the new one by this count, and a smaller one could not hold
        // the next conversion.
        m_resampledFrame->nb_samples = m_resampledCapacity;
    } else if (av_frame_ref(input, frame) < 0) {
        return false;
    }
    input->pts = m_audioSampleCount;
    const bool isWritten = encodeAndWrite(m_audioEncoder, input, m_audioStream);
    av_frame_unref(input);
    if (!isWritten)
        return false;
    // Stamps follow the samples taken in: with blocks of 1024, the third one starts at 2048.
    m_audioSampleCount += frame->nb_samples;
    return true;
}

// Sends one frame and writes whatever packets come out, which may be none or several, as encoders
// hold frames back. A null frame starts draining. An encoder that was drained before answers end
// of file, which is not an error here.
bool Mp4StreamRecorder::encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVStream* stream)
{
    int result = avcodec_send_frame(encoder, frame);
    if (result < 0 && result != AVERROR_EOF) {
        debugPrintf(encoder->codec_type == AVMEDIA_TYPE_VIDEO ? "Error encoding video frame: %s\n"
                                                              : "Error encoding audio frame: %s\n",
                    errorText(result).c_str());
        return false;
    }
    AVPacket* packet = av_packet_alloc();
    bool isWritten = packet != nullptr;
    while (isWritten) {
        result = avcodec_receive_packet(encoder, packet);
        // Both are the normal end of the loop: the encoder wants more input, or it has nothing
        // left.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            break;
        if (result < 0) {
            isWritten = false;
            break;
        }
        // After a failed write the encoder is already freed by release. The loop condition then
        // stops before the pointer is used again, so it must stay the first test of each turn.
        if (packet->size > 0)
            isWritten = writePacket(packet, stream, encoder->time_base.num, encoder->time_base.den);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return isWritten;
}

// Frees the whole output on failure. After a false, callers must not touch the stream, the encoder
// or m_output.
bool Mp4StreamRecorder::writePacket(AVPacket* packet, AVStream* stream, int timeBaseNum, int timeBaseDen)
{
    packet->stream_index = stream->index;
    // Stamps go from the encoder's ticks to the stream's: with 1/25 and 1/12800, a pts of 3
    // becomes 1536.
    av_packet_rescale_ts(packet, AVRational{timeBaseNum, timeBaseDen}, stream->time_base);
    // FFmpeg may hold the packet back to put sound and video in time order, so an error can
    // concern an earlier packet. It takes over the packet's data in either case.
    const int result = av_interleaved_write_frame(m_output, packet);
    if (result < 0) {
        debugPrintf("Error while writing output packet: %s\n", errorText(result).c_str());
        endAfterFailure();
        return false;
    }
    if (stream == m_videoStream)
        m_indexWriter.afterVideoPacket(m_output);
    return true;
}

// A copied video stream has no encoder and is skipped.
void Mp4StreamRecorder::drainEncoders()
{
    for (AVCodecContext* encoder : {m_videoEncoder, m_audioEncoder}) {
        if (encoder == nullptr || m_output == nullptr)
            continue;
        AVStream* stream = encoder == m_videoEncoder ? m_videoStream : m_audioStream;
        // The list holds copies of the pointers, and a failed write frees both encoders, so going
        // on could use a freed one.
        if (!encodeAndWrite(encoder, nullptr, stream))
            return;
    }
}

// Ends the recording without waiting for the disk. Returns the file so that the caller can wait,
// or null when nothing was being recorded.
std::shared_ptr<QueuedFile> Mp4StreamRecorder::finishQueued(bool flush)
{
    if (m_state <= 0 || m_output == nullptr)
        return nullptr;
    m_state = -1;
    if (flush)
        drainEncoders();
    // Null here when draining failed, since endAfterFailure has then written the trailer and
    // released everything.
    if (m_output != nullptr) {
        // Also writes out the packets still held back for time order.
        const int result = av_write_trailer(m_output);
        if (result < 0) {
            debugPrintf("Error writing the trailer: %s\n", errorText(result).c_str());
            m_hasWriteFailed = true;
        }
        release();
    }
    // A write that failed while draining has closed the file already.
    return m_file;
}

bool Mp4StreamRecorder::finish(bool flush)
{
    const std::shared_ptr<QueuedFile> file = finishQueued(flush);
    if (file == nullptr)
        return false;
    // The result is asked for only after the wait, when the writer is done with the file.
    file->waitClosed();
    return !hasWriteFailed();
}

// Writes no trailer. The file is abandoned before release flushes the buffered rest into it.
void Mp4StreamRecorder::abandon()
{
    if (m_file != nullptr)
        m_file->abandon();
    release();
}

// Asks the queue for the bytes plus a reserve for the end of the file. The reserve is at most a
// quarter of the budget: of 8 MB, no more than 2 MB. One refusal is remembered, so later frames
// are refused too and the file ends there instead of having a hole.
bool Mp4StreamRecorder::hasRoomFor(size_t bytes)
{
    if (m_hasFallenBehind)
        return false;
    if (m_file == nullptr || m_file->admits(bytes + std::min(kClosingRoomBytes, m_file->budgetBytes() / 4)))
        return true;
    m_hasFallenBehind = true;
    return false;
}

// The trailer is still tried, as it may complete what was already written; its result no longer
// matters. release then sets the state to 0, which makes later writes return false.
void Mp4StreamRecorder::endAfterFailure()
{
    m_hasWriteFailed = true;
    if (m_output != nullptr)
        av_write_trailer(m_output);
    release();
}

void Mp4StreamRecorder::release()
{
    if (m_output != nullptr) {
        if (m_output->pb != nullptr) {
            // Pushes the buffered bytes through writeBytes, so it must come before the file is
            // closed below.
            avio_flush(m_output->pb);
            // avio_context_free leaves the buffer alone. It is freed through pb because it may no
            // longer be the one that open allocated.
            av_freep(&m_output->pb->buffer);
            avio_context_free(&m_output->pb);
        }
        avformat_free_context(m_output);
        m_output = nullptr;
    }
    // Closed but not dropped: finishQueued still returns it, and recordMp4 asks it for the cause
    // of an end.
    if (m_file != nullptr)
        m_file->close();
    // The streams were freed together with m_output; these pointers would dangle.
    m_videoStream = nullptr;
    m_audioStream = nullptr;
    avcodec_free_context(&m_videoEncoder);
    avcodec_free_context(&m_audioEncoder);
    sws_freeContext(m_converter);
    // sws_freeContext gets only a copy of the pointer, unlike the other free calls, which set it
    // to null themselves.
    m_converter = nullptr;
    swr_free(&m_resampler);
    av_frame_free(&m_convertedFrame);
    av_frame_free(&m_resampledFrame);
    av_frame_free(&m_inputFrame);
    m_resampledCapacity = 0;
    m_state = 0;
}

// Encodes one picture in memory, with the codec that the path's extension suggests; the path
// itself is not written. Any failure before the encoder accepts the picture gives an empty result.
std::vector<uint8_t> Mp4StreamRecorder::encodeSinglePicture(const std::string& path, const AVFrame* picture)
{
    if (picture == nullptr || picture->width <= 0 || picture->height <= 0)
        return {};
    const AVOutputFormat* format = av_guess_format(nullptr, path.c_str(), nullptr);
    if (format == nullptr) {
        debugOutput("Could not deduce output format from file extension: using MPEG.\n");
        return {};
    }
    const AVCodecID codecId = av_guess_codec(format, nullptr, path.c_str(), nullptr, AVMEDIA_TYPE_VIDEO);
    const AVCodec* encoder = avcodec_find_encoder(codecId);
    if (encoder == nullptr) {
        debugPrintf("Could not find encoder for '%s'\n", avcodec_get_name(codecId));
        return {};
    }
    const int pixelFormat = encoder->pix_fmts != nullptr ? encoder->pix_fmts[0] : picture->format;
    AVCodecContext* context = avcodec_alloc_context3(encoder);
    AVFrame* converted = nullptr;
    AVPacket* packet = av_packet_alloc();
    std::vector<uint8_t> bytes;
    bool isEncoded = context != nullptr && packet != nullptr;
    if (isEncoded) {
        context->bit_rate = kPictureBitRate;
        context->width = picture->width;
        context->height = picture->height;
        context->time_base = AVRational{1, 25};
        context->gop_size = kPictureGroupSize;
        context->pix_fmt = static_cast<AVPixelFormat>(pixelFormat);
        const int result = avcodec_open2(context, encoder, nullptr);
        if (result < 0) {
            debugPrintf("Could not open video codec: %s\n", errorText(result).c_str());
            debugOutput("编码器打开失败！");
            isEncoded = false;
        }
    }
    if (isEncoded) {
        // The picture is converted to what the encoder takes, whatever the decoder gave.
        converted = allocatePicture(pixelFormat, picture->width, picture->height);
        // Made even when both formats are equal, so one way serves every source. A null scaler can
        // be freed as well.
        SwsContext* scaler = sws_getContext(
            picture->width, picture->height, static_cast<AVPixelFormat>(picture->format), picture->width,
            picture->height, static_cast<AVPixelFormat>(pixelFormat), SWS_BICUBIC, nullptr, nullptr, nullptr);
        isEncoded = converted != nullptr && scaler != nullptr;
        if (isEncoded) {
            sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, converted->data,
                      converted->linesize);
            converted->pts = 0;
        }
        sws_freeContext(scaler);
    }
    // The null frame tells the encoder that no more follow, so it gives out the picture even if it
    // would normally hold it back.
    if (isEncoded && avcodec_send_frame(context, converted) >= 0 && avcodec_send_frame(context, nullptr) >= 0) {
        while (avcodec_receive_packet(context, packet) >= 0) {
            bytes.insert(bytes.end(), packet->data, packet->data + packet->size);
            av_packet_unref(packet);
        }
    } else if (isEncoded) {
        debugOutput("Error encoding video frame\n");
    }
    // These calls accept null, so every outcome above can share this exit.
    av_packet_free(&packet);
    av_frame_free(&converted);
    avcodec_free_context(&context);
    return bytes;
}

bool Mp4StreamRecorder::writeSinglePicture(const std::string& path, const AVFrame* picture)
{
    // Encoding comes first, so a picture that cannot be encoded leaves a file already at the path
    // untouched.
    const std::vector<uint8_t> bytes = encodeSinglePicture(path, picture);
    if (bytes.empty())
        return false;
    return AtomicFileWriter().write(path, bytes.data(), bytes.size()) == AtomicWriteResult::Written;
}

} // namespace calorix::livestream
