// The session's visual (Y8) side: the receiver's and decoder's events, pictures and sound to the
// callbacks, the visual part of a snapshot and the MP4 recording.
#include "DeviceManager.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/livestream/RadiometricJpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace calorix::livestream {

void deviceManager::onMediaUnit(const uint8_t* data, int length, int kind, AVPacket* out)
{
    const uint8_t* decoderData = data;
    int decoderLength = length;
    if (m_paramBlockCutter)
        m_paramBlockCutter->cut(data, length, kind, decoderData, decoderLength);
    out->data = const_cast<uint8_t*>(decoderData);
    out->size = decoderLength;
}

void deviceManager::onVideoFrame(AVCodecContext* context, AVFrame* picture, AVPacket* packet, bool show)
{
    if (!m_y8Running.load())
        return;
    if (m_openMode.load() == BothStreams && !hasRawReader())
        startSelfClose();
    m_y8Width = context->width;
    m_y8Height = context->height;
    if (picture == nullptr) {
        if (const YuvFrameCallback callback = m_yuvCallback.load()) {
            m_yuvRecord = LiveVideoStreamYUVCallBack{nullptr, nullptr, nullptr, context->width, context->height};
            callback(&m_yuvRecord);
        }
        if (const RgbFrameCallback callback = m_rgbCallback.load()) {
            m_rgbRecord = LiveVideoStreamRGBCallBack{nullptr, context->width, context->height};
            callback(&m_rgbRecord);
        }
        return;
    }
    if (show)
        showPicture(picture);
    // Pictures left out of display still go into snapshots and recordings.
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        if (m_captureState == 1)
            takeVisualSnapshot(picture);
    }
    recordMp4(context, picture, packet, true);
}

void deviceManager::recordMp4(AVCodecContext* context, AVFrame* frame, AVPacket* packet, bool isVideo)
{
    const int mode = m_recordMode.load();
    if (m_recordState.load() != 1 || (mode != 1 && mode != 3))
        return;
    int recording = 0;
    int endCause = 0;
    {
        std::lock_guard<std::mutex> lock(m_mp4Mutex);
        recording = m_recordNumber.load();
        const bool isTaken = isVideo ? m_mp4Recorder.writeVideo(frame, packet, context)
                                     : m_mp4Recorder.writeAudio(frame, packet, context);
        if (!isTaken && m_mp4Recorder.file() != nullptr &&
            (m_mp4Recorder.hasFallenBehind() || m_mp4Recorder.hasWriteFailed()))
            endCause = endCauseOf(*m_mp4Recorder.file());
    }
    // Outside the MP4 lock, which the capture lock goes before.
    if (endCause != 0)
        endRecordingByItself(recording, endCause);
}

void deviceManager::showPicture(AVFrame* picture)
{
    if (m_paletteMapper.hasTables() && picture->linesize[0] >= picture->width) {
        // The mapped planes are the mapper's: chroma rows half the luma line size apart.
        m_paletteMapper.apply(picture->width, picture->height, picture->linesize[0], picture->data);
        picture->linesize[1] = picture->linesize[0] / 2;
        picture->linesize[2] = picture->linesize[0] / 2;
    }
    if (const YuvFrameCallback callback = m_yuvCallback.load()) {
        m_pictureOutput.fillYuv(picture, m_yuvRecord);
        callback(&m_yuvRecord);
    }
    if (const RgbFrameCallback callback = m_rgbCallback.load()) {
        m_pictureOutput.fillRgb(picture, m_rgbRecord);
        callback(&m_rgbRecord);
    }
    const ParamBlockCallback callback = m_paramBlockCallback.load();
    if (callback != nullptr && m_paramBlockCutter) {
        int length = 0;
        const uint8_t* block = m_paramBlockCutter->latestBlock(false, length);
        if (length > 0)
            callback(reinterpret_cast<const char*>(block), length);
    }
}

void deviceManager::takeVisualSnapshot(AVFrame* picture)
{
    const ScreenshotCallback callback = m_snapshotCallback.load();
    void* extraData = nullptr;
    int extraCount = 0;
    void* exifInfo = nullptr;
    if (!Mp4StreamRecorder::writeSinglePicture(m_capturePath, picture)) {
        if (callback)
            callback(LiveSnapshotNotEncoded, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
    } else if (m_y16Running.load() && callback != nullptr) {
        // The next raw frame makes it radiometric (without a callback it stays a plain JPEG).
        m_captureState = 2;
        return;
    } else if (callback != nullptr && !m_y16Running.load()) {
        callback(LiveSnapshotJpegWritten, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
        int result = LiveSnapshotNoExif;
        if (exifInfo != nullptr) {
            RadiometricJpeg jpeg;
            if (jpeg.rebuildWithExif(static_cast<const ::ExifSaveInfo*>(exifInfo), m_capturePath.c_str()) == 1)
                result = LiveSnapshotExifWritten;
        }
        callback(result, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
    }
    m_captureState = 0;
    m_capturePath.clear();
}

void deviceManager::onAudioFrame(AVCodecContext* context, AVFrame* frame, AVPacket* packet, bool)
{
    if (!m_y8Running.load() || frame == nullptr)
        return;
    if (const AudioFrameCallback callback = m_audioCallback.load()) {
        m_audioRecord = LiveAudioStreamCallBack{frame->data[0], frame->linesize[0], frame->sample_rate,
                                                frame->ch_layout.nb_channels};
        callback(&m_audioRecord);
    }
    recordMp4(context, frame, packet, false);
}

void deviceManager::onReceiveState(int event)
{
    switch (event) {
    case 1:
        m_y8Running = true;
        debugOutput("Y8接收数据线程开始...\n");
        state(LiveStateVisualStarted);
        break;
    case -2:
        teardownVisual();
        debugOutput("Y8接收数据线程启动失败...\n");
        state(LiveStateVisualFailed);
        break;
    case -1:
        endVisualStream();
        debugOutput("Y8接收数据线程结束...\n");
        state(LiveStateVisualEnded);
        break;
    default:
        break;
    }
}

void deviceManager::endVisualStream()
{
    Y8StreamDecoder* ending = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        // A close takes the decoder itself.
        if (m_closing.load())
            return;
        m_y8Running = false;
        ending = m_y8Decoder.get();
    }
    if (ending == nullptr)
        return;
    // The decoder stays the session's until its decode thread has ended and the picture buffers are
    // free: an open before that would share them with its own decode thread. A close meanwhile
    // takes it, and waits for this, its receive thread.
    ending->waitDecodeThread();
    m_pictureOutput.release();
    std::unique_ptr<Y8StreamDecoder> decoder;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        if (m_y8Decoder.get() == ending)
            decoder = std::move(m_y8Decoder);
    }
    if (!decoder)
        return;
    // This runs on the decoder's receive thread: it is joined later.
    retire(std::move(decoder));
    // The raw reader stops with the visual stream, and a session of both streams closes itself.
    if (hasRawReader())
        startSelfClose();
}

void deviceManager::onDecodeState(int event)
{
    if (event == 1) {
        debugOutput("Y8处理数据线程启动...\n");
        state(LiveStateDecodingStarted);
        return;
    }
    debugOutput("Y8处理数据线程结束...\n");
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        if (m_captureState == 1) {
            void* extraData = nullptr;
            int extraCount = 0;
            void* exifInfo = nullptr;
            if (const ScreenshotCallback callback = m_snapshotCallback.load())
                callback(LiveSnapshotNotEncoded, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
            m_captureState = 0;
            m_capturePath.clear();
        }
    }
    // The file is finished now, whatever stops the stream: the decoder contexts go with this thread.
    // Its writer writes the end; the stop waits for it.
    const int mode = m_recordMode.load();
    if (m_recordState.load() > 0 && (mode == 1 || mode == 3)) {
        std::lock_guard<std::mutex> lock(m_mp4Mutex);
        if (m_mp4Recorder.state() > 0)
            m_mp4Recorder.finishQueued(true);
    }
    state(LiveStateDecodingEnded);
}

} // namespace calorix::livestream
