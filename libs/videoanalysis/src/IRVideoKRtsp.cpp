/*
 * Plays a live camera through two RTSP streams, each read on its own thread. Opening first asks
 * the camera for its calibration header, which gives the model and picture size, then starts the
 * threads. The video thread decodes pictures and sound, converts them and passes them to the
 * callbacks and the recorder. The infrared thread assembles packets into frames, splits off the
 * parameter row behind the pixels, updates the shared frame state and then hands the frame on.
 * Closing raises a stop flag that reads, loops and retry waits check, joins both threads and only
 * then finishes a recording.
 */
#include "IRVideoKRtsp.h"

#include "DeviceParamHeader.h"
#include "OrvelInfraredVideoRecorder.h"
#include "ParamWords.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/LocalTime.h"
#include "calorix/common/ParamJsonKeys.h"
#include "calorix/irvideo/FfmpegHandles.h"
#include "calorix/irvideo/PictureConversion.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/time.h>
}

namespace calorix::videoanalysis {

using irvideo::CodecContextPtr;
using irvideo::FramePtr;
using irvideo::InputContextPtr;
using irvideo::PacketPtr;
using irvideo::ResampleContextPtr;
using irvideo::ScaleContextPtr;

namespace {

constexpr int64_t kLiveOpenLimitUs = 5000000;
constexpr auto kLiveRetryWait = std::chrono::milliseconds(500);
constexpr int kLiveOpenTries = 3;

int64_t steadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Copies at most 60 bytes; the memset clears what a longer earlier name left behind.
void copyLiveModelName(char (&target)[60], const std::string& model)
{
    std::memset(target, 0, sizeof target);
    std::memcpy(target, model.data(), std::min(model.size(), sizeof target));
}

// The ways a blocked FFmpeg call gives up: a stop request, or an open that takes too long.
struct LiveInterrupt {
    const std::atomic<bool>* stop = nullptr;
    std::atomic<int64_t> deadlineUs{0}; // 0: none

    // FFmpeg calls this repeatedly while it blocks, and a result of 1 makes the blocked call fail.
    // The stop flag comes first, so closing does not have to wait for the deadline. The deadline
    // uses FFmpeg's relative clock, the one openLiveInput sets it from.
    static int check(void* opaque)
    {
        const auto* state = static_cast<const LiveInterrupt*>(opaque);
        if (state->stop->load())
            return 1;
        const int64_t deadline = state->deadlineUs.load();
        return deadline != 0 && av_gettime_relative() > deadline ? 1 : 0;
    }
};

// Opens url with the live option set; null when it fails or is interrupted.
InputContextPtr openLiveInput(const std::string& url, bool infrared, LiveInterrupt& interrupt)
{
    // The context is allocated by hand because the interrupt callback must be in place before the
    // open starts to block. FFmpeg keeps the address of interrupt, so it has to outlive the
    // returned input; the callers declare it first for that reason.
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        return nullptr;
    context->interrupt_callback.callback = &LiveInterrupt::check;
    context->interrupt_callback.opaque = &interrupt;
    AVDictionary* options = nullptr;
    // A silent camera must not hang the threads: FFmpeg 5.1 knows "timeout", not "stimeout".
    av_dict_set(&options, "timeout", "5000000", 0);
    av_dict_set(&options, "buffer_size", "1024000", 0);
    av_dict_set(&options, "max_delay", "500000", 0);
    av_dict_set(&options, "fflags", "nobuffer", 0);
    av_dict_set(&options, "probsize", "4096", 0);
    av_dict_set(&options, "packet-buffering", "0", 0);
    // Over TCP the infrared packets arrive in order and without gaps, which matters for frames put
    // together from several packets. The video stream keeps FFmpeg's default transport.
    if (infrared)
        av_dict_set(&options, "rtsp_transport", "tcp", 0);
    // One deadline of 5 seconds covers both the open and the stream probing below.
    interrupt.deadlineUs = av_gettime_relative() + kLiveOpenLimitUs;
    const int opened = avformat_open_input(&context, url.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and on
    // failure.
    av_dict_free(&options);
    // avformat_open_input frees a context it was given when it fails, so there is nothing to free
    // here. Ownership passes to the smart pointer only after success.
    if (opened < 0)
        return nullptr;
    InputContextPtr input(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return nullptr;
    // Clearing the deadline lets the stream run longer than the open limit; from here on only the
    // stop flag makes the interrupt check end a read.
    interrupt.deadlineUs = 0;
    return input;
}

// Returns the lowest matching index, or -1 when there is none, which callers must check before
// indexing streams.
int firstStreamOf(const AVFormatContext* input, AVMediaType type)
{
    for (unsigned index = 0; index < input->nb_streams; ++index) {
        if (input->streams[index]->codecpar->codec_type == type)
            return int(index);
    }
    return -1;
}

// Null means the codec is unknown or could not be opened. The stream's parameters are copied
// before avcodec_open2 because the decoder needs them, such as the extradata, when it starts. A
// missing picture decoder fails the whole run, while a missing sound decoder only drops the sound.
CodecContextPtr openStreamDecoder(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

} // namespace

IRVideoKRtsp::IRVideoKRtsp(const std::string& address) : IRVideoBase(address) {}

IRVideoKRtsp::~IRVideoKRtsp()
{
    // The threads use this object's members, so they have to be joined before the members are
    // destroyed.
    close();
}

int32_t IRVideoKRtsp::open(const char* address)
{
    if (!address || !*address)
        return VideoResultEmptyPath;
    m_videoUrl = std::string("rtsp://") + address + ":8554/video";
    m_infraredUrl = std::string("rtsp://") + address + ":8554/ir";
    setStreamKind(VideoStreamKindLiveCamera);
    BaseMeasureParam calibration;
    // The camera must answer before any thread starts: the frame size and model name stored below
    // come from this reply, and a failed request ends the open with no stream running.
    if (cameraClient().getBaseMeasureParam(calibration) != 0)
        return VideoResultOpenFailed;
    const BaseMeasureHeader header = calibration.header;
    changeStreamDescription([&](StreamDescription& stream) {
        stream.modelName = header.cameraName;
        stream.videoWidth = header.videoWidth;
        stream.videoHeight = header.videoHeight;
        stream.frameRate = double(header.videoFps);
    });
    changeBlocks([&](InfraredVideoParam& blocks) {
        blocks.attribute.width = header.videoWidth;
        blocks.attribute.height = header.videoHeight;
        copyLiveModelName(blocks.attribute.deviceName, header.cameraName);
    });
    // Cleared before the threads start, because an earlier close leaves the flag set and both
    // retry loops would end at once.
    m_stopStreams = false;
    // A second open without a close in between does not replace a thread that is still joinable.
    if (!m_videoThread.joinable())
        m_videoThread = JoiningThread([this] { videoThreadBody(); });
    if (!m_infraredThread.joinable())
        m_infraredThread = JoiningThread([this] { infraredThreadBody(); });
    return VideoResultOk;
}

void IRVideoKRtsp::close()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        // Set under the mutex the retry wait uses. Otherwise the flag could change between the
        // waiter's check and its sleep, and the notification would be missed for the full 500 ms.
        m_stopStreams = true;
    }
    m_stopSignal.notify_all();
    m_videoThread.join();
    m_infraredThread.join();
    m_videoThread = JoiningThread();
    m_infraredThread = JoiningThread();
    // Comes after the joins, so no stream thread can still be writing a frame when the recorder is
    // finished.
    if (m_recording)
        recordStop();
}

// True when the full wait passed, false when a stop was requested. wait_for returns the
// predicate's value, hence the negation.
bool IRVideoKRtsp::waitBeforeRetry()
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return !m_stopSignal.wait_for(lock, kLiveRetryWait, [this] { return m_stopStreams.load(); });
}

// run returns false when the stream could not be set up and true once it has been read to its end,
// so a stream that breaks off later is not reopened. Three tries have two waits between them: if
// each open runs into its 5 second limit, the thread gives up after about 16 seconds.
template <typename Run> void IRVideoKRtsp::runWithRetries(Run run)
{
    for (int tries = 0; !m_stopStreams;) {
        try {
            if (run())
                return;
        } catch (const std::exception& error) {
            // Nothing may leave the thread; the stream ends as a failed one would.
            debugOutput(std::string("live stream ended: ") + error.what());
            return;
        }
        // The stream could not be opened: tried three times, then the thread ends quietly.
        if (++tries >= kLiveOpenTries || !waitBeforeRetry())
            return;
    }
}

void IRVideoKRtsp::videoThreadBody()
{
    setCurrentThreadName("live video");
    runWithRetries([this] { return runVideoStream(); });
}

void IRVideoKRtsp::infraredThreadBody()
{
    setCurrentThreadName("live infrared");
    runWithRetries([this] { return runInfraredStream(); });
}

bool IRVideoKRtsp::runVideoStream()
{
    LiveInterrupt interrupt;
    interrupt.stop = &m_stopStreams;
    InputContextPtr input = openLiveInput(m_videoUrl, false, interrupt);
    if (!input)
        return false;
    const int videoIndex = firstStreamOf(input.get(), AVMEDIA_TYPE_VIDEO);
    if (videoIndex < 0)
        return false;
    const AVStream* videoStream = input->streams[videoIndex];
    CodecContextPtr pictureDecoder = openStreamDecoder(videoStream);
    if (!pictureDecoder)
        return false;
    const double frameRate = usableFrameRate(av_q2d(videoStream->avg_frame_rate), av_q2d(videoStream->r_frame_rate));

    const int audioIndex = firstStreamOf(input.get(), AVMEDIA_TYPE_AUDIO);
    CodecContextPtr soundDecoder = audioIndex >= 0 ? openStreamDecoder(input->streams[audioIndex]) : nullptr;
    ResampleContextPtr resampler;
    if (soundDecoder) {
        // The input layout is built from the channel count alone, which also covers decoders that
        // report a count without naming an order.
        AVChannelLayout inputLayout;
        av_channel_layout_default(&inputLayout, soundDecoder->ch_layout.nb_channels);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* context = nullptr;
        if (swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_S16, 44100, &inputLayout, soundDecoder->sample_fmt,
                                soundDecoder->sample_rate, 0, nullptr) >= 0 &&
            swr_init(context) >= 0)
            resampler.reset(context);
        else
            swr_free(&context);
        av_channel_layout_uninit(&inputLayout);
        // Without a resampler there is no PCM to deliver, so the decoder is dropped too. Sound
        // packets are then skipped and the source reports no audio, while the picture goes on.
        if (!resampler)
            soundDecoder.reset();
    }
    const int32_t width = pictureDecoder->width;
    const int32_t height = pictureDecoder->height;
    // The recorder and the callbacks get converted PCM: signed 16-bit stereo at 44100 Hz.
    changeStreamDescription([&](StreamDescription& stream) {
        stream.videoWidth = width;
        stream.videoHeight = height;
        stream.frameRate = frameRate;
        if (soundDecoder) {
            stream.audioSampleFormat = AudioSampleFormatS16;
            stream.audioSampleRate = 44100;
            stream.audioChannels = 2;
        }
    });
    setHasAudio(bool(soundDecoder));
    // Built after the description has been updated, so the caller learns the stream's parameters
    // before its first picture or sound block.
    const VideoStreamInfo info = buildStreamInfo();
    callBack(callbacks().onStreamParams, &info);

    PacketPtr packet = irvideo::makePacket();
    FramePtr frame = irvideo::makeFrame();
    ScaleContextPtr scaler;
    FramePtr converted;
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> sound;
    while (!m_stopStreams && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == videoIndex && avcodec_send_packet(pictureDecoder.get(), packet.get()) >= 0) {
            // One packet can yield no frame, one or several, so the decoder is drained until it
            // reports a negative code.
            while (!m_stopStreams && avcodec_receive_frame(pictureDecoder.get(), frame.get()) >= 0) {
                // sws_getCachedContext either returns the context it was given or frees it and
                // makes a new one, so ownership is released to it and the result taken back. A
                // change of frame size or format in mid-stream is handled this way.
                scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                                  AVPixelFormat(frame->format), frame->width, frame->height,
                                                  AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
                if (!scaler)
                    break;
                // Rows packed back to back, as the callback hands them over.
                if (irvideo::convertToBuffer(scaler.get(), *frame, AV_PIX_FMT_RGB24, 1, converted, rgb) <= 0)
                    continue;
                callBack(callbacks().onVideoPicture, static_cast<const uint8_t*>(rgb.data()), int32_t(frame->width),
                         int32_t(frame->height), int64_t(frame->best_effort_timestamp));
                // The flag avoids taking the lock when nothing is recorded. recordStop may run
                // between this check and the lock, so m_recorder is tested again once the lock is
                // held.
                if (m_recording) {
                    std::lock_guard<std::mutex> lock(m_recorderMutex);
                    if (m_recorder) {
                        OrvelVideoFrameData picture;
                        picture.format = VideoFrameFormatRgb24;
                        // Microseconds since the recording began, on the steady clock: a start at
                        // 5000000 and a picture at 5040000 give 40000. Sound blocks use the same
                        // clock and start, which puts both on one time line.
                        picture.timestamp = steadyMicroseconds() - m_recordStartUs;
                        picture.pts = packet->pts;
                        picture.dts = packet->dts;
                        picture.width = frame->width;
                        picture.height = frame->height;
                        picture.length = int32_t(rgb.size());
                        picture.data = rgb.data();
                        m_recorder->writeVideoFrame(picture);
                    }
                }
            }
        } else if (soundDecoder && packet->stream_index == audioIndex &&
                   avcodec_send_packet(soundDecoder.get(), packet.get()) >= 0) {
            while (!m_stopStreams && avcodec_receive_frame(soundDecoder.get(), frame.get()) >= 0) {
                // An upper bound that includes samples still buffered in the resampler, so the
                // output fits even when the rate conversion yields more samples than came in.
                const int capacity = swr_get_out_samples(resampler.get(), frame->nb_samples);
                if (capacity <= 0)
                    continue;
                // Four bytes per sample: two channels of 16 bits. A capacity of 1024 samples needs
                // 4096 bytes.
                sound.resize(size_t(capacity) * 4);
                uint8_t* output[1] = {sound.data()};
                const int converted = swr_convert(resampler.get(), output, capacity,
                                                  const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
                if (converted <= 0)
                    continue;
                callBack(callbacks().onAudioSamples, static_cast<const uint8_t*>(sound.data()), int32_t(converted * 4),
                         int64_t(frame->best_effort_timestamp));
                if (m_recording) {
                    std::lock_guard<std::mutex> lock(m_recorderMutex);
                    if (m_recorder) {
                        OrvelAudioFrameData block;
                        block.format = AudioFrameFormatPcm;
                        block.timestamp = steadyMicroseconds() - m_recordStartUs;
                        block.sampleFormat = AudioSampleFormatS16;
                        block.sampleRate = 44100;
                        block.channels = 2;
                        block.sampleCount = converted;
                        block.length = converted * 4;
                        block.data = sound.data();
                        m_recorder->writeAudioFrame(block);
                    }
                }
            }
        }
        // av_read_frame hands over a new reference each time, so the packet is released on every
        // pass, whether or not it was used.
        av_packet_unref(packet.get());
    }
    return true;
}

bool IRVideoKRtsp::runInfraredStream()
{
    LiveInterrupt interrupt;
    interrupt.stop = &m_stopStreams;
    InputContextPtr input = openLiveInput(m_infraredUrl, true, interrupt);
    if (!input)
        return false;
    // The infrared frames travel in a data stream, not a video stream. Without one the run counts
    // as failed and is tried again.
    const int dataIndex = firstStreamOf(input.get(), AVMEDIA_TYPE_DATA);
    if (dataIndex < 0)
        return false;
    setHasInfrared(true);
    // Each run starts with a fresh decoder and assembler, so a half-assembled frame from an
    // earlier connection cannot mix with new packets.
    m_frameDecoder = std::make_unique<LiveFrameDecoder>();
    m_assembler = LiveFrameAssembler();
    m_gpsInterval = gpsPacketInterval(streamDescription().frameRate);
    // A count of 0 makes the very first packet fetch the camera's position.
    m_packetCount = 0;
    PacketPtr packet = irvideo::makePacket();
    while (!m_stopStreams && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == dataIndex && packet->data)
            handleInfraredPacket(packet->data, size_t(packet->size));
        av_packet_unref(packet.get());
    }
    m_frameDecoder.reset();
    m_assembler = LiveFrameAssembler();
    return true;
}

void IRVideoKRtsp::handleInfraredPacket(const uint8_t* data, size_t size)
{
    // With an interval of 25, packets 1, 26, 51 and so on refresh the position. The lower bound of
    // 1 prevents a division by zero; at 1, every packet asks the camera.
    if (m_packetCount % std::max(m_gpsInterval, 1) == 0) {
        refreshPosition();
        m_packetCount = 0;
    }
    ++m_packetCount;
    // feed returns false until a whole frame is there, so most of the work below runs only for the
    // packet that completes one.
    if (!m_assembler.feed(data, size))
        return;
    if (!m_frameDecoder)
        m_frameDecoder = std::make_unique<LiveFrameDecoder>();
    const int64_t decoded = m_frameDecoder->decode(m_assembler.payload());
    if (decoded > 0)
        handleDecodedFrame(m_frameDecoder->values(), decoded);
}

// Called on the infrared thread, which waits for the camera's answer. A failed request leaves the
// last known position in the blocks. The request is made before changeBlocks, because the state
// lock must not be held across a camera call.
void IRVideoKRtsp::refreshPosition()
{
    CameraGpsRecord gps;
    if (m_stopStreams || cameraClient().getGpsInfo(gps) != 0)
        return;
    const ImageGpsParam block = gpsBlockFromCamera(gps);
    changeBlocks([&](InfraredVideoParam& blocks) { blocks.gps = block; });
}

void IRVideoKRtsp::handleDecodedFrame(const int16_t* values, int64_t decoded)
{
    const StreamDescription stream = streamDescription();
    // Widened to 64 bits before multiplying, so a large width and height cannot overflow.
    const int64_t count = int64_t(stream.videoWidth) * int64_t(stream.videoHeight);
    // Values beyond count are the parameter row. For 256 x 192 pixels count is 49152, and a
    // decoded length of 49408 leaves a row of 256 values. A frame shorter than the picture is not
    // stored.
    if (count < int64_t(kLiveRawCapacity) && count > 0 && decoded >= count) {
        setRawFrame(values, count);
        // When no row can be read, the parameter blocks from the previous one stay in force for
        // this picture.
        if (const std::optional<LiveParameterRow> row = readLiveParameterRow(values, decoded, count))
            readParameterRow(*row, values + count, decoded - count);
    }
    // Last, so the callback and the recorder see the new pixels together with the parameters of
    // the same frame. It passes on whatever frame is stored, even when this one was not accepted
    // above.
    handFrameOn();
}

void IRVideoKRtsp::readParameterRow(const LiveParameterRow& row, const int16_t* rowValues, int64_t rowValueCount)
{
    m_rowPalette = row.palette();
    const StreamDescription stream = streamDescription();
    // The first row is the moment to put size, name and palette into the blocks; the palette is
    // requested from the camera here and not again for later rows.
    if (m_firstFrame) {
        changeBlocks([&](InfraredVideoParam& blocks) {
            blocks.attribute.width = stream.videoWidth;
            blocks.attribute.height = stream.videoHeight;
            copyLiveModelName(blocks.attribute.deviceName, stream.modelName);
        });
        PaletteSettings palette;
        if (!m_stopStreams && cameraClient().getPaletteId(palette) == 0) {
            // The second palette value follows the row when the camera's flag is not 0; otherwise
            // both values are the camera's palette id.
            const ImagePaletteParam block{palette.palette_id,
                                          palette.palette_flag != 0 ? m_rowPalette : palette.palette_id, palette.hue,
                                          palette.brightness, palette.saturability};
            changeBlocks([&](InfraredVideoParam& blocks) { blocks.palette = block; });
        }
        m_firstFrame = false;
    }

    // The blocks are edited as local copies because camera requests come in between, which must
    // not run under the state lock. One changeBlocks below writes the four back together, so a
    // reader does not see a new measure block beside an old mapping.
    FrameState frame = frameSnapshot();
    ImageExtraParam extra = frame.blocks.extra;
    ImageMeasureParam measure = frame.blocks.measure;
    ImageMappingParam mapping = frame.blocks.mapping;
    ImageIsoParam iso = frame.blocks.iso;
    applyLiveRow(row, measure, extra, mapping, iso);

    // The calibration is fetched only when the row names another gear than the one in force, which
    // spares a camera request for every frame.
    if (row.gear() != m_currentGear && !m_stopStreams) {
        BaseMeasureParam calibration;
        // A failed request or no matching set changes nothing, so the next row asks again.
        if (cameraClient().getBaseMeasureParam(calibration) == 0) {
            const std::vector<int16_t> curve = liveCurve(calibration);
            // An empty curve leaves the previous one in place, since setCurve ignores a count of
            // 0.
            setCurve(curve.data(), int64_t(curve.size()));
            // recordingHeader reads the gear and the range on the thread that starts a recording,
            // so they change together under this lock.
            std::lock_guard<std::mutex> lock(m_calibrationMutex);
            if (selectLiveCalibration(calibration, extra, m_rangeHigh, m_rangeLow))
                m_currentGear = row.gear();
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_calibrationMutex);
        // Written for every row, not just after a gear change, so the measure block carries the
        // range of the calibration in force.
        measure.rangeMaximumTenths = m_rangeHigh;
        measure.rangeMinimumTenths = m_rangeLow;
    }
    // Both requests can share this variable because it is used only after a request succeeds. A
    // failure keeps the value measure already has.
    int32_t transmittance = 0;
    if (!m_stopStreams && cameraClient().getAtmosphericTransmittance(transmittance) == 0)
        measure.atmosphericTransmittance = transmittance;
    if (!m_stopStreams && cameraClient().getOpticalTransmittance(transmittance) == 0)
        measure.opticalTransmittance = transmittance;
    changeBlocks([&](InfraredVideoParam& blocks) {
        blocks.extra = extra;
        blocks.measure = measure;
        blocks.mapping = mapping;
        blocks.iso = iso;
    });

    // Recordings keep the row before the picture with the file marker in its first value.
    m_recordedRow.assign(size_t(std::max(stream.videoWidth, 0)), 0);
    std::copy(rowValues, rowValues + std::min<int64_t>(rowValueCount, int64_t(m_recordedRow.size())),
              m_recordedRow.begin());
    if (!m_recordedRow.empty()) {
        const uint8_t marker[2] = {0x55, 0xAA};
        // Copied as bytes, so they lie in memory in this order on any platform.
        std::memcpy(m_recordedRow.data(), marker, 2);
    }
}

void IRVideoKRtsp::handFrameOn()
{
    // The snapshot holds a reference to the pixels, so they stay valid during the callback even if
    // the stored frame is replaced meanwhile.
    const FrameState frame = frameSnapshot();
    if (!frame.y16 || frame.y16->empty())
        return;
    if (callbacks().onInfraredFrame) {
        const FrameMeasureInfo info = frameMeasureInfo();
        callBack(callbacks().onInfraredFrame, static_cast<const FrameMeasureInfo*>(&info),
                 static_cast<const int16_t*>(frame.y16->data()), int32_t(frame.y16->size()));
    }
    // The row is still empty until the first parameter row has been read, and frames before that
    // are not recorded.
    if (m_recording && !m_recordedRow.empty()) {
        // Row first, then pixels: 640 + 640 x 512 values make 328320. The block is put together
        // before the lock is taken, so recordStop and the video thread wait only for the write
        // itself.
        std::vector<int16_t> values(m_recordedRow);
        values.insert(values.end(), frame.y16->begin(), frame.y16->end());
        std::lock_guard<std::mutex> lock(m_recorderMutex);
        if (m_recorder) {
            OrvelIrFrameData record;
            record.dataType = 2;
            record.count = uint32_t(values.size());
            record.data = values.data();
            m_recorder->writeIrDataFrame(record);
        }
    }
}

// Builds the JSON text stored with a recording from one snapshot of the frame state plus the gear
// and range in force. It runs on the thread that calls recordStart, while the infrared thread may
// be updating both, hence the snapshot and the calibration lock.
std::string IRVideoKRtsp::recordingHeader() const
{
    const FrameState frame = frameSnapshot();
    const InfraredVideoParam& blocks = frame.blocks;
    const LocalDateTime now = localTimeNow();
    char dateTime[32];
    std::snprintf(dateTime, sizeof dateTime, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    Json::Value device(Json::objectValue);
    device[param_json::kVideoParam][param_json::kDateTime] = dateTime;
    device[param_json::kVideoParam][param_json::kProductorType] = modelName();
    param_json::writeFields(device[param_json::kPaletteParam], param_json::kPaletteKeys, blocks.palette);
    param_json::writeFields(device[param_json::kMappingParam], param_json::kMappingKeys, blocks.mapping);
    param_json::writeFields(device[param_json::kIsoParam], param_json::kIsoKeys, blocks.iso);

    // One calibration: the one in force, with the base_content keys the file source restores.
    Json::Value measure(Json::objectValue);
    {
        std::lock_guard<std::mutex> lock(m_calibrationMutex);
        measure[param_json::kGear] = m_currentGear;
        measure[param_json::kRange] = m_currentGear;
        measure[param_json::kTemperatureMaximum] = m_rangeHigh;
        measure[param_json::kTemperatureMinimum] = m_rangeLow;
    }
    std::vector<uint8_t> curveBytes;
    if (frame.curve) {
        for (const int16_t value : *frame.curve) {
            // Low byte first, whatever the machine's own order: 0x1234 gives 0x34, 0x12. The cast
            // to uint16_t comes before the shift so that a negative value is not sign-extended: -2
            // gives 0xFE, 0xFF.
            curveBytes.push_back(uint8_t(uint16_t(value) & 0xFF));
            curveBytes.push_back(uint8_t(uint16_t(value) >> 8));
        }
    }
    // Counts bytes, not curve values, so 1000 values are stored as 2000.
    measure[param_json::kCurveLength] = Json::Int(curveBytes.size());
    measure[param_json::kCurveData] = encodeBase64(curveBytes);
    // Refers into measure, so it must be filled before append copies measure into the device
    // object.
    Json::Value& content = measure[param_json::kBaseContent];
    for (const auto& [key, word] : calibrationExtraWords(true))
        content[key] = blockWord(blocks.extra, word);
    device[param_json::kMeasureParam].append(measure);

    Json::Value root(Json::objectValue);
    root[param_json::kDeviceParam] = device;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

int32_t IRVideoKRtsp::recordStart(const char* path)
{
    // A call during a recording reports success and ignores the new path; the running file goes
    // on.
    if (m_recording)
        return VideoResultOk;
    const StreamDescription stream = streamDescription();
    auto recorder = std::make_unique<OrvelInfraredVideoRecorder>();
    recorder->setVideoFilePath(path);
    OrvelVideoRecordOptions options;
    options.videoFormat = VideoFrameFormatRgb24;
    options.width = stream.videoWidth;
    options.height = stream.videoHeight;
    options.frameRate = stream.frameRate;
    options.reservedValue = stream.reserved;
    options.hasAudio = hasAudio();
    // Sound is described as the PCM that the video thread produces, not as the camera's own
    // format. Without audio, -1 and 0 mark the fields as unused.
    options.audioFormat = options.hasAudio ? AudioFrameFormatPcm : -1;
    options.sampleFormat = options.hasAudio ? AudioSampleFormatS16 : -1;
    options.sampleRate = options.hasAudio ? 44100 : 0;
    options.channels = options.hasAudio ? 2 : 0;
    options.hasIrData = hasInfrared();
    recorder->setRecordOptions(options);
    OrvelDeviceInfo device;
    device.device_name = stream.modelName;
    recorder->setDeviceInfo(device);
    // Frames are written as their row, then the picture; the offset codec keeps the invalid marker.
    OrvelIrStreamAllParams params;
    params.stream_param.ir_video_width = stream.videoWidth;
    params.stream_param.ir_video_height = stream.videoHeight;
    // One picture line, the length readParameterRow gives the recorded row.
    params.stream_param.ir_data_header_length = stream.videoWidth;
    params.stream_param.ir_data_header_type = 1;
    params.stream_param.data_format = IrDataFormatRaw16;
    params.stream_param.compress_format = IrCompressFormatOffset;
    recorder->setIrStreamParams(params);
    // The recorder is still local here, so a failure destroys it and leaves m_recorder and the
    // flag untouched.
    if (!recorder->initRecorderContext())
        return VideoResultRecordUnsupported;
    const std::string header = recordingHeader();
    // The length includes the terminating zero.
    recorder->setIrUserCustomParams(header.c_str(), int(header.size()) + 1);
    {
        std::lock_guard<std::mutex> lock(m_recorderMutex);
        m_recorder = std::move(recorder);
        // Set under the same lock as the recorder, so a stream thread that finds the new recorder
        // also finds its start time and does not stamp a frame against an old one.
        m_recordStartUs = steadyMicroseconds();
    }
    // Raised last: the stream threads look at the flag first, and by now recorder and start time
    // are in place.
    m_recording = true;
    return VideoResultOk;
}

int32_t IRVideoKRtsp::recordStop()
{
    // Lowered before the lock is taken, so the stream threads stop asking for the recorder. The
    // lock then waits for a write in progress before the file is finished. Without a recorder the
    // call does nothing and still returns success.
    m_recording = false;
    std::lock_guard<std::mutex> lock(m_recorderMutex);
    if (m_recorder) {
        m_recorder->finishRecord();
        m_recorder.reset();
    }
    return VideoResultOk;
}

} // namespace calorix::videoanalysis
