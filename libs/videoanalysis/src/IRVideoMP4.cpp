/*
 * Plays a radiometric recording through one decoder and turns the decoder's callbacks into the
 * source's own callbacks and frame state. open sets the decoder up completely before starting it,
 * then stores the stream description. Picture, sound, infrared and user-data handlers block until
 * that is done, while state reports pass at once. User data supplies the calibrations and display
 * blocks that the infrared handler then applies to each frame, and the two share the calibration
 * list and current range. Each way out of a started open must settle the opening before the
 * decoder is released.
 */
#include "IRVideoMP4.h"

#include "FileIrFrame.h"
#include "InfraredVideoDecoderPrivate.h"
#include "VideoFileKind.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"

#include <algorithm>
#include <cstring>

namespace calorix::videoanalysis {

namespace {

// The model field callers get holds 49 characters and a NUL.
constexpr size_t kLongestDeviceType = 49;

// The user pointer is the one open hands to setDecoderCallbacks, which is the source itself.
IRVideoMP4* fileSourceOf(void* user)
{
    return static_cast<IRVideoMP4*>(user);
}

// The lambdas capture nothing, so they convert to the plain function pointers the decoder takes;
// the source travels in the user argument instead.
OrvelDecoderCallbacks fileSourceDecoderCallbacks()
{
    OrvelDecoderCallbacks callbacks;
    callbacks.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) {
        fileSourceOf(user)->handlePicture(*frame);
    };
    callbacks.onDecodedAudio = [](const OrvelAudioFrameData* frame, void* user) {
        fileSourceOf(user)->handleAudio(*frame);
    };
    callbacks.onDecodedIr = [](const OrvelIrFrameData* frame, void* user) {
        fileSourceOf(user)->handleIrFrame(*frame);
    };
    // Stream parameters are not taken from a callback: open asks the decoder for them once it has
    // started.
    callbacks.onStreamInfo = nullptr;
    callbacks.onUserData = [](const void* data, int length, void* user) {
        fileSourceOf(user)->handleUserData(data, length);
    };
    callbacks.onDecodeError = [](int code, const char* message, void*) {
        debugPrintf("Decoder error, code:%d, string:%s", code, message ? message : "");
    };
    callbacks.onDecodeState = [](int state, void* user) { fileSourceOf(user)->handleDecodeState(state); };
    return callbacks;
}

// Zeroing the whole field first leaves no tail of a longer earlier name and ends the text with a
// NUL. open cuts names to 49 characters, so at least 11 zero bytes follow.
void copyModelName(char (&target)[60], const std::string& model)
{
    std::memset(target, 0, sizeof target);
    std::memcpy(target, model.data(), std::min(model.size(), sizeof target));
}

} // namespace

IRVideoMP4::IRVideoMP4() = default;

IRVideoMP4::~IRVideoMP4()
{
    // Releases the decoder while the members its callbacks use still exist.
    close();
}

int32_t IRVideoMP4::open(const char* path)
{
    if (!path || !*path)
        return VideoResultEmptyPath;
    // The earlier decoder must be gone before the state below is cleared, since its handlers use
    // the same calibrations and range.
    close();
    // A file inherits nothing from the one before.
    resetFrameState();
    // With -1 no range is in force, the same value a new header sets.
    m_currentRange = -1;
    m_calibrations.clear();
    m_path = path;
    if (!m_decoder)
        m_decoder = std::make_unique<InfraredVideoDecoderPrivate>(*m_playbackClock);
    m_decoder->setRecordingSource(m_recordingOpener, *m_openClock);
    // The caller's question reaches the open's reads through the decoder's interrupt.
    const auto isGivenUp = openGivenUp();
    void* const user = callbacks().userData;
    // The user pointer is captured by value. Any non-zero answer gives the open up; without a
    // question an empty function replaces the one from an earlier open.
    m_decoder->setOpenGiveUp(isGivenUp ? std::function<bool()>([isGivenUp, user] { return isGivenUp(user) != 0; })
                                       : std::function<bool()>());
    m_decoder->setVideoFilePath(path);
    m_decoder->setDecoderCallbacks(fileSourceDecoderCallbacks(), this);
    OrvelVideoDecodeOptions options;
    // handlePicture counts on this format: it reckons three bytes a pixel.
    options.videoFormat = VideoFrameFormatRgb24;
    options.audioSampleFormat = AudioSampleFormatS16;
    options.audioSampleRate = 44100;
    options.audioChannels = 2;
    m_decoder->setDecodeOptions(options);
    {
        // Must be cleared before startVideoDecode, because handlers can run before that call
        // returns and would otherwise read the description of the file before.
        std::lock_guard<std::mutex> lock(m_openMutex);
        m_openSettled = false;
    }
    m_hasOpenStalled = false;
    if (!m_decoder->startVideoDecode()) {
        // Copied out now, because releaseDecoder destroys the decoder that knows the answer.
        m_hasOpenStalled = m_decoder->hasOpenStalled();
        // Settling comes before the release, so that a handler waiting in waitUntilOpened can
        // return instead of holding up the decoder's end.
        settleOpening();
        releaseDecoder();
        return VideoResultOpenFailed;
    }
    // Set only after a successful start; releaseDecoder stops the decoding only when this is set.
    m_running = true;
    // The tag comes from the decoder's open: the file is not opened a second time for it.
    std::optional<std::string> model = m_decoder->containerDeviceType();
    if (model)
        model = model->substr(0, kLongestDeviceType);
    // A missing tag and an empty one both fail the open, even though the decoder has already
    // started.
    if (!model || model->empty()) {
        settleOpening();
        releaseDecoder();
        return VideoResultOpenFailed;
    }
    // Decided once per file from the shortened model name, then handed to the frame processing
    // with each infrared frame.
    m_extendedRow = catalogue::contains(ModelList::VideoExtendedRow, model->c_str());

    const VideoStreamParams video = m_decoder->getVideoStreamParams();
    const AudioStreamParams audio = m_decoder->getAudioStreamParams();
    const int64_t duration = m_decoder->getVideoDuration();
    changeStreamDescription([&](StreamDescription& stream) {
        stream.modelName = *model;
        stream.videoWidth = video.width;
        stream.videoHeight = video.height;
        stream.frameRate = video.frameRate;
        stream.reserved = video.reserved;
        stream.videoDurationUs = duration;
        stream.audioSampleRate = audio.sampleRate;
        stream.audioSampleFormat = audio.sampleFormat;
        stream.audioChannels = audio.channels;
    });
    // handleIrFrame takes the infrared frame's width and height from this attribute block, so the
    // size must be stored before the opening is settled.
    changeBlocks([&](InfraredVideoParam& blocks) {
        copyModelName(blocks.attribute.deviceName, *model);
        blocks.attribute.width = video.width;
        blocks.attribute.height = video.height;
    });
    setHasInfrared(m_decoder->hasIrDataStream());
    setHasAudio(m_decoder->hasAudioStream());
    setStreamKind(hasInfrared() ? VideoStreamKindRadiometricFile : VideoStreamKindFile);
    // Comes last: from here on the waiting handlers run and read what was stored above.
    settleOpening();
    return VideoResultOk;
}

bool IRVideoMP4::hasReadStalled() const
{
    return m_decoder && m_decoder->hasReadStalled();
}

void IRVideoMP4::setRecordingSource(irvideo::RecordingOpener opener, const SteadyClock& openClock)
{
    m_recordingOpener = std::move(opener);
    m_openClock = &openClock;
}

// The flag changes under the mutex, so a handler between its check and its wait cannot miss the
// signal. All waiters are woken, and the flag stays set until the next open.
void IRVideoMP4::settleOpening()
{
    {
        std::lock_guard<std::mutex> lock(m_openMutex);
        m_openSettled = true;
    }
    m_openSettledSignal.notify_all();
}

// Returns at once when no open is in progress, as the flag starts out true. The predicate also
// covers spurious wake-ups.
void IRVideoMP4::waitUntilOpened()
{
    std::unique_lock<std::mutex> lock(m_openMutex);
    m_openSettledSignal.wait(lock, [this] { return m_openSettled; });
}

// Can be called repeatedly: without a decoder it does nothing. Stopping precedes clear and
// destruction, and is skipped when the start failed.
void IRVideoMP4::releaseDecoder()
{
    if (!m_decoder)
        return;
    if (m_running)
        m_decoder->stopVideoDecode();
    m_decoder->clear();
    m_decoder.reset();
    m_running = false;
}

void IRVideoMP4::close()
{
    releaseDecoder();
    setHasAudio(false);
    setHasInfrared(false);
    // These three values equal what handleDecodeState stores for decoder state 0.
    m_videoState = 1;
    m_audioState = 11;
    m_infraredState = 6;
    resetFrameState();
}

int32_t IRVideoMP4::pause()
{
    if (!m_decoder)
        return VideoResultPauseFailed;
    m_decoder->pause();
    return VideoResultOk;
}

int32_t IRVideoMP4::resume()
{
    if (!m_decoder)
        return VideoResultResumeFailed;
    m_decoder->resume();
    return VideoResultOk;
}

int32_t IRVideoMP4::seek(int64_t positionUs)
{
    // No open file and a position the decoder refuses give the same result code.
    if (!m_decoder || !m_decoder->seek(positionUs))
        return VideoResultSeekUnsupported;
    return VideoResultOk;
}

void IRVideoMP4::nextFrame()
{
    if (m_decoder)
        m_decoder->nextIrFrame();
}

void IRVideoMP4::prevFrame()
{
    if (m_decoder)
        m_decoder->prevIrFrame();
}

void IRVideoMP4::setSpeed(double rate)
{
    if (m_decoder)
        m_decoder->setSpeedRate(rate);
}

double IRVideoMP4::speed() const
{
    return m_decoder ? m_decoder->speedRate() : kNoSpeed;
}

// Hands on tightly packed RGB rows. At width 640 a row is 1920 bytes, already a multiple of 4, so
// the decoder's buffer is passed as it is. At width 638 it is 1914 bytes padded to 1916, so the
// rows are copied without their padding.
void IRVideoMP4::handlePicture(const OrvelVideoFrameData& frame)
{
    waitUntilOpened();
    if (!callbacks().onVideoPicture || !frame.data || frame.width <= 0 || frame.height <= 0)
        return;
    const size_t packedRow = size_t(frame.width) * 3;
    const size_t paddedRow = (packedRow + 3) / 4 * 4;
    const uint8_t* picture = frame.data;
    // The decoder aligns rows to 4 bytes; callers get them packed.
    if (paddedRow != packedRow) {
        // A buffer shorter than its padded rows is dropped, as the copy would read past its end.
        // The 64-bit product keeps the comparison free of overflow.
        if (uint64_t(frame.length) < uint64_t(paddedRow) * uint64_t(frame.height))
            return;
        m_packedPicture.resize(packedRow * size_t(frame.height));
        for (int row = 0; row < frame.height; ++row)
            std::memcpy(m_packedPicture.data() + size_t(row) * packedRow, frame.data + size_t(row) * paddedRow,
                        packedRow);
        // This buffer is reused by the next padded picture, so the pointer handed out holds only
        // until then.
        picture = m_packedPicture.data();
    }
    callBack(callbacks().onVideoPicture, picture, frame.width, frame.height, frame.timestamp);
}

void IRVideoMP4::handleAudio(const OrvelAudioFrameData& frame)
{
    waitUntilOpened();
    callBack(callbacks().onAudioSamples, frame.data, frame.length, frame.timestamp);
}

// Works on copies of the display and measure blocks and stores them only when the frame is
// accepted, so a rejected frame leaves the last good state standing.
void IRVideoMP4::handleIrFrame(const OrvelIrFrameData& frame)
{
    waitUntilOpened();
    if (frame.dataType != 2 || !frame.data || frame.count == 0)
        return;
    FrameState state = frameSnapshot();
    FileFrameBlocks blocks;
    blocks.palette = state.blocks.palette;
    blocks.mapping = state.blocks.mapping;
    blocks.measure = state.blocks.measure;
    blocks.extra = state.blocks.extra;
    FileFrameInput input;
    input.values = frame.data;
    input.count = frame.count;
    input.width = state.blocks.attribute.width;
    input.height = state.blocks.attribute.height;
    input.extendedRow = m_extendedRow;
    const FileFrameOutcome outcome = processFileIrFrame(input, m_calibrations, m_currentRange, blocks);
    if (!outcome.accepted)
        return;
    if (outcome.curve)
        setCurve(outcome.curve->data(), int64_t(outcome.curve->size()));
    // Only the four blocks that went through the processing are written back; the attribute and
    // isotherm blocks belong to handleUserData.
    changeBlocks([&](InfraredVideoParam& stored) {
        stored.palette = blocks.palette;
        stored.mapping = blocks.mapping;
        stored.measure = blocks.measure;
        stored.extra = blocks.extra;
    });
    callBack(callbacks().onDisplayParams, &blocks.palette, &blocks.mapping);
    // The raw frame and blocks are stored before frameMeasureInfo is asked, so the information is
    // gathered after this frame's state is in place.
    setRawFrame(outcome.y16, outcome.y16Count);
    if (callbacks().onInfraredFrame && outcome.y16Count > 0) {
        const FrameMeasureInfo info = frameMeasureInfo();
        // The caller gets a copy of the stored frame, not the decoder's buffer.
        const std::vector<int16_t> copy(outcome.y16, outcome.y16 + outcome.y16Count);
        callBack(callbacks().onInfraredFrame, &info, copy.data(), int32_t(copy.size()));
    }
}

// Applies whatever the header holds, even when it is incomplete; completeness decides only whether
// the stream parameters are reported at the end.
void IRVideoMP4::handleUserData(const void* data, int length)
{
    waitUntilOpened();
    if (!data || length <= 0)
        return;
    const DeviceParamHeader header = parseDeviceParamHeader(data, size_t(length));
    if (!header.complete)
        debugOutput("It's invalid json string (MP4)");
    if (!header.hasDeviceParam)
        return;
    const std::string model = modelName();
    changeBlocks([&](InfraredVideoParam& blocks) {
        if (header.hasVideoParam) {
            if (header.dateTime) {
                const auto& date = *header.dateTime;
                blocks.attribute.year = date[0];
                blocks.attribute.month = date[1];
                blocks.attribute.day = date[2];
                blocks.attribute.hour = date[3];
                blocks.attribute.minute = date[4];
                blocks.attribute.second = date[5];
            }
            copyModelName(blocks.attribute.deviceName, model);
        }
        // The pointers stand in the order of the header's values, and each table needs at least as
        // many entries as its header array. A value the header lacks keeps what the block already
        // holds.
        int32_t* iso[] = {&blocks.iso.type, &blocks.iso.highTenths, &blocks.iso.lowTenths, &blocks.iso.colour,
                          &blocks.iso.otherColour};
        for (size_t index = 0; index < header.iso.size(); ++index)
            *iso[index] = header.iso[index].value_or(*iso[index]);
        int32_t* mapping[] = {&blocks.mapping.isManual, &blocks.mapping.maximumTenths, &blocks.mapping.minimumTenths};
        for (size_t index = 0; index < header.mapping.size(); ++index)
            *mapping[index] = header.mapping[index].value_or(*mapping[index]);
        int32_t* palette[] = {&blocks.palette.paletteIndex, &blocks.palette.paletteIndexBase, &blocks.palette.hue,
                              &blocks.palette.brightness, &blocks.palette.saturation};
        for (size_t index = 0; index < header.palette.size(); ++index)
            *palette[index] = header.palette[index].value_or(*palette[index]);
    });
    if (header.hasCalibrations) {
        // Each header replaces the calibrations, which then apply again from the next frame.
        m_calibrations = header.calibrations;
        m_currentRange = -1;
    }
    if (!header.complete)
        return;
    const VideoStreamInfo info = buildStreamInfo();
    callBack(callbacks().onStreamParams, &info);
}

// Spreads one decoder state over three number ranges that do not overlap: 0 to 4 for video, 5 to 9
// for infrared, 10 to 14 for audio. State 2, for example, is reported as 3, 13 and 8. It must not
// wait for the opening: the start report arrives inside startVideoDecode, and open settles only
// after that returns.
void IRVideoMP4::handleDecodeState(int state)
{
    if (!callbacks().onVideoStateChanged || state < -1 || state > 3)
        return;
    m_videoState = state + 1;
    m_audioState = state + 11;
    m_infraredState = state + 6;
    // The start report comes from inside startVideoDecode, before open has stored the flags; the
    // decoder knows its streams by then.
    const bool audio = m_decoder ? m_decoder->hasAudioStream() : hasAudio();
    const bool infrared = m_decoder ? m_decoder->hasIrDataStream() : hasInfrared();
    callBack(callbacks().onVideoStateChanged, m_videoState);
    if (audio)
        callBack(callbacks().onVideoStateChanged, m_audioState);
    if (infrared)
        callBack(callbacks().onVideoStateChanged, m_infraredState);
}

} // namespace calorix::videoanalysis
