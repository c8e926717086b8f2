// The session's snapshot request and recording control.
#include "DeviceManager.h"

#include "calorix/livestream/RadiometricJpeg.h"

#include <cstdio>
#include <cstring>

namespace calorix::livestream {

namespace {

// The lower-cased text after the last "." of the path's last component, empty without one.
std::string extensionOf(const char* path)
{
    const char* name = path;
    for (const char* at = path; *at != '\0'; ++at) {
        if (*at == '/' || *at == '\\')
            name = at + 1;
    }
    const char* dot = std::strrchr(name, '.');
    return dot == nullptr ? std::string() : lowerCaseCopy(dot + 1);
}

// The recording mode for a type and the running streams: 1 video, 2 raw, 3 both; -3 the type
// needs a stream that is not running; -5 an unknown type.
int recordModeFor(int type, bool isVisualRunning, bool isRawRunning)
{
    if (type < 0 || type > 3)
        return LiveRecordUnknownType;
    if (isVisualRunning && isRawRunning)
        return type == 0 ? 3 : type;
    if (isVisualRunning)
        return type == 2 ? int{LiveRecordStreamNotRunning} : 1;
    return type == 1 ? int{LiveRecordStreamNotRunning} : 2;
}

} // namespace

int deviceManager::slap(const char* jpgPath, ScreenshotCallback callback)
{
    if (!m_y8Running.load())
        return LiveSnapshotNoVisualStream;
    if (m_y16Running.load()) {
        const std::shared_ptr<CameraDevice> camera = device();
        if (!camera || !camera->parametersReady())
            return LiveSnapshotNotReady;
    }
    if (jpgPath == nullptr || extensionOf(jpgPath) != "jpg")
        return LiveSnapshotNotJpeg;
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    if (m_captureState != 0)
        return LiveSnapshotPending;
    m_snapshotCallback = callback;
    m_capturePath = jpgPath;
    m_captureState = 1;
    return LiveSnapshotQueued;
}

int deviceManager::scopeStart(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type)
{
    const bool isVisualRunning = m_y8Running.load();
    const bool isRawRunning = m_y16Running.load();
    if (!isVisualRunning && !isRawRunning)
        return LiveRecordNoStream;
    if (m_recordState.load() != 0)
        return LiveRecordAlreadyRecording;
    if (pathWithoutExtension == nullptr || *pathWithoutExtension == '\0')
        return LiveRecordNoStream;
    const int mode = recordModeFor(type, isVisualRunning, isRawRunning);
    if (mode < 0)
        return mode;
    const std::shared_ptr<CameraDevice> camera = device();
    if (mode != 1) {
        if (!camera || !camera->parametersReady())
            return LiveRecordNotReady;
        // The frames take the position held; the newer cameras are asked for it once here.
        camera->getGps();
    }
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    if (m_recordState.load() != 0)
        return LiveRecordAlreadyRecording;
    if (!openRecorders(pathWithoutExtension, mode))
        return LiveRecordFileFailed;
    m_recordCallback = callback;
    m_recordMode = mode;
    m_recordState = mode == 3 ? 2 : 1;
    return LiveRecordStarted;
}

bool deviceManager::openRecorders(const std::string& path, int mode)
{
    m_hasRawRecordFailed = false;
    if (mode == 1 || mode == 3) {
        std::lock_guard<std::mutex> mp4Lock(m_mp4Mutex);
        bool isOpen = false;
        std::lock_guard<std::mutex> streamLock(m_streamMutex);
        if (m_y8Decoder) {
            m_y8Decoder->withCodecContexts([&](const AVCodecContext* video, const AVCodecContext* audio) {
                isOpen = m_mp4Recorder.open(path + ".mp4", video, audio);
            });
        }
        if (!isOpen)
            return false;
    }
    if (mode == 2 || mode == 3) {
        const std::shared_ptr<CameraDevice> camera = device();
        const std::optional<DeviceHeaderBlock> header = camera ? camera->recordStartInfo() : std::nullopt;
        std::lock_guard<std::mutex> rawLock(m_rawMutex);
        m_lastGear = -1;
        auto recorder = std::make_unique<RawIrRecorder>();
        recorder->setWriteCheck(m_rawWriteCheck);
        if (!header || recorder->open(path + ".irov", *header) != 1) {
            rollBackRecorders(path);
            return false;
        }
        m_rawRecorder = std::move(recorder);
    }
    return true;
}

void deviceManager::rollBackRecorders(const std::string& path)
{
    std::lock_guard<std::mutex> mp4Lock(m_mp4Mutex);
    if (m_mp4Recorder.state() > 0) {
        m_mp4Recorder.finish(false);
        std::remove((path + ".mp4").c_str());
    }
}

int deviceManager::scopeStop()
{
    if (m_recordState.load() <= 0)
        return LiveRecordNoStream;
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    if (m_recordState.load() <= 0)
        return LiveRecordNoStream;
    bool hasFailed = false;
    const int mode = m_recordMode.load();
    if (mode == 1 || mode == 3) {
        std::lock_guard<std::mutex> mp4Lock(m_mp4Mutex);
        if (m_mp4Recorder.state() > 0)
            m_mp4Recorder.finish(true);
        hasFailed = m_mp4Recorder.hasWriteFailed();
    }
    {
        std::lock_guard<std::mutex> rawLock(m_rawMutex);
        if (m_rawRecorder) {
            if (m_rawRecorder->finish() < 0)
                m_hasRawRecordFailed = true;
            m_rawRecorder.reset();
        }
        hasFailed = hasFailed || m_hasRawRecordFailed;
    }
    m_recordState = 0;
    return hasFailed ? LiveRecordFileFailed : LiveRecordStarted;
}

void deviceManager::setRawWriteCheck(RawIrRecorder::WriteCheck check)
{
    std::lock_guard<std::mutex> rawLock(m_rawMutex);
    m_rawWriteCheck = std::move(check);
}

} // namespace calorix::livestream
