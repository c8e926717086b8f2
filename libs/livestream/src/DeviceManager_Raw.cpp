// The session's raw (Y16) side: the reader's events, the processing thread, the radiometric part
// of a snapshot and the raw frames of a recording.
#include "DeviceManager.h"

#include "LibraryThread.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/RecordFormat.h"
#include "calorix/livestream/RadiometricJpeg.h"

namespace calorix::livestream {

namespace {

// How often the older cameras are asked for their position: every this many seconds of frames.
constexpr int64_t kPositionRefreshSeconds = 60;

// The camera's position written into the caller's EXIF record.
void putPosition(::ExifSaveInfo& exif, const CameraGpsInfo& gps)
{
    // Position fields go over one by one; a zero reference means north or east, and any other
    // value means south or west.
    exif.hasGps = gps.gps_enable;
    exif.latitudeRef = gps.latitude_ref != 0 ? "S" : "N";
    exif.latitudeDegrees = gps.latitude_d;
    exif.latitudeMinutes = gps.latitude_m;
    // The division turns thousandths into units with a fraction: a latitude_s of 12345 becomes
    // 12.345 seconds. Longitude and altitude go the same way.
    exif.latitudeSeconds = gps.latitude_s / 1000.0;
    exif.longitudeRef = gps.longitude_ref != 0 ? "W" : "E";
    exif.longitudeDegrees = gps.longitude_d;
    exif.longitudeMinutes = gps.longitude_m;
    exif.longitudeSeconds = gps.longitude_s / 1000.0;
    exif.altitudeRef = gps.altitude_ref;
    exif.altitude = gps.altitude / 1000.0;
}

} // namespace

// Every event answers 1, known or not. Event 1 starts the processing thread, -2 settles what was
// waiting for raw frames, and -1 only reports the end.
int deviceManager::onY16State(int event)
{
    switch (event) {
    case 0:
        debugOutput("Y16采集线程已准备好...\n");
        break;
    case 1: {
        // Set before the thread starts: processRawFrames tests this flag first and would return at
        // once.
        m_y16Running = true;
        {
            std::lock_guard<std::mutex> lock(m_streamMutex);
            // A repeated event 1 leaves an existing thread alone. processRawFrames takes its
            // shared pointers by value, so they stay valid even if the session drops its own.
            if (m_y16Reader && !m_processingThread.joinable()) {
                m_processingThread =
                    JoiningThread(&deviceManager::processRawFrames, this, m_y16Reader, device(), m_frameSemaphore);
            }
        }
        debugOutput("Y16采集线程开始采集数据...\n");
        state(LiveStateRawStarted);
        break;
    }
    case -2:
        // Comes before the state callback, so the pending snapshot and recording are settled when
        // the caller hears of the failure.
        failRawStream();
        debugOutput("Y16采集线程启动失败, 结束...\n");
        state(LiveStateRawFailed);
        break;
    case -1:
        debugOutput("Y16采集线程结束...\n");
        state(LiveStateRawEnded);
        break;
    default:
        break;
    }
    return 1;
}

// Capture state 2 means that the JPEG is written and waits for a raw frame; in any other state
// nothing happens. The recursive lock lets failRawStream call this while holding it.
void deviceManager::failPendingRawSnapshot()
{
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    if (m_captureState != 2)
        return;
    void* extraData = nullptr;
    int extraCount = 0;
    void* exifInfo = nullptr;
    if (const ScreenshotCallback callback = m_snapshotCallback.load())
        callback(LiveSnapshotRadiometricFailed, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
    m_captureState = 0;
    m_capturePath.clear();
}

// Locks go capture first, then raw, as in recordRawFrame; the opposite order could deadlock with
// the processing thread. teardownRaw runs with both released.
void deviceManager::failRawStream()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        failPendingRawSnapshot();
        if (m_recordState.load() > 0) {
            std::lock_guard<std::mutex> rawLock(m_rawMutex);
            // A recording that has no raw frame yet (of both streams: still waiting for it) ends
            // with nothing recorded.
            if (m_recordState.load() == 2)
                m_isRawRecordEmpty = true;
            if (m_rawRecorder) {
                // Read before the reset drops the recorder. The or keeps a failure noted earlier.
                m_hasRawRecordFailed = m_hasRawRecordFailed || m_rawRecorder->hasWriteFailed();
                m_isRawRecordEmpty = m_isRawRecordEmpty || m_rawRecorder->holdsTooLittle();
                // Finished by its writer: the stop waits for it.
                m_rawRecorder->finishQueued();
                m_rawRecorder.reset();
            }
        }
    }
    teardownRaw();
}

void deviceManager::onY16Frame()
{
    // A release while the semaphore is signalled is lost: the frame before is still being processed
    // and this one is skipped.
    if (!m_y16Running.load())
        return;
    std::lock_guard<std::mutex> lock(m_streamMutex);
    if (m_frameSemaphore)
        m_frameSemaphore->release();
}

// One signal from onY16Frame gives one turn. The loop ends when the running flag falls, the
// acquire fails, or device or semaphore is null; the ended state is reported in each case.
void deviceManager::processRawFrames(std::shared_ptr<Y16StreamReader> reader, std::shared_ptr<CameraDevice> device,
                                     std::shared_ptr<BinarySemaphore> semaphore)
{
    markStreamThread("y16 process");
    debugOutput("Y16处理线程开始...\n");
    state(LiveStateRawProcessingStarted);
    const int64_t frameRate = device ? device->frameRate() : 0;
    std::vector<uint8_t> frame;
    RawFrameLayout layout;
    int64_t frames = 0;
    while (m_y16Running.load() && device && semaphore) {
        if (m_openMode.load() == BothStreams && !hasVisualDecoder())
            startSelfClose();
        // The flag is tested again after the wait, as it may have fallen while the thread slept.
        if (!semaphore->acquire() || !m_y16Running.load())
            break;
        processRawFrame(*reader, *device, frame, layout);
        // At 25 frames a second the position is asked for at turns 0, 1500 and 3000. With a rate
        // of 0 only the first turn asks, and the test before the modulo prevents a division by
        // zero. A turn counts even when its frame was not taken.
        if (frames == 0 || (frameRate > 0 && frames % (kPositionRefreshSeconds * frameRate) == 0))
            device->refreshGps();
        ++frames;
    }
    debugOutput("Y16处理线程结束...\n");
    state(LiveStateRawProcessingEnded);
}

// False means that no frame could be taken or parsed, and no callback is made. Otherwise the order
// is measurement callback, snapshot, recording, all from the same parsed frame.
bool deviceManager::processRawFrame(Y16StreamReader& reader, CameraDevice& device, std::vector<uint8_t>& frame,
                                    RawFrameLayout& layout)
{
    if (reader.ended() || !reader.takeFrame(frame) || !device.parseFrame(frame.data(), frame.size(), layout))
        return false;
    if (const MeasureFrameCallback callback = m_measureCallback.load()) {
        device.fillMeasureRecord(m_measureRecord);
        callback(&m_measureRecord);
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        if (m_captureState == 2)
            completeSnapshot(device);
    }
    // Modes 2 and 3 record raw frames. This test spares the lock; recordRawFrame tests the state
    // again under it.
    const int mode = m_recordMode.load();
    if (m_recordState.load() > 0 && (mode == 2 || mode == 3))
        recordRawFrame(device);
    return true;
}

// Needs the capture lock, which processRawFrame holds. The callback comes twice: first so that the
// caller can hand over its objects and EXIF record, then with the result and the same pointers.
void deviceManager::completeSnapshot(CameraDevice& device)
{
    void* extraData = nullptr;
    int extraCount = 0;
    void* exifInfo = nullptr;
    const ScreenshotCallback callback = m_snapshotCallback.load();
    if (callback)
        callback(LiveSnapshotWantsObjects, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
    // Only a write that went through changes this value, so a caller that gives no EXIF record
    // gets the failure code too.
    int result = LiveSnapshotRadiometricFailed;
    if (exifInfo != nullptr) {
        // The caller's record stays as it was; the position goes into a copy.
        ::ExifSaveInfo exif = *static_cast<const ::ExifSaveInfo*>(exifInfo);
        const CameraGpsInfo gps = device.getGps();
        if (gps.gps_enable != 0)
            putPosition(exif, gps);
        RadiometricJpeg jpeg;
        if (jpeg.rebuildWithExif(&exif, m_capturePath.c_str()) == 1 && jpeg.open(m_capturePath.c_str()) > 0) {
            const std::vector<uint8_t> block = device.buildSnapshotParams();
            const std::vector<int16_t>& curve = device.curve();
            const std::vector<int16_t>& y16 = device.y16();
            bool isFilled = !block.empty() && jpeg.setParamBlock(block.data()) &&
                            jpeg.setCurve(curve.data(), static_cast<int>(curve.size())) &&
                            jpeg.setY16(y16.data(), static_cast<int>(y16.size()));
            if (isFilled && extraData != nullptr && extraCount > 0)
                isFilled = jpeg.setAnalysers(static_cast<const ::FileAnalyserInfo*>(extraData), extraCount);
            if (isFilled && jpeg.write(&exif) == 1)
                result = LiveSnapshotRadiometricDone;
        }
        jpeg.release();
    }
    if (callback)
        callback(result, m_capturePath.c_str(), &extraData, &extraCount, &exifInfo);
    m_captureState = 0;
    m_capturePath.clear();
}

void deviceManager::recordRawFrame(CameraDevice& device)
{
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    if (m_recordState.load() <= 0)
        return;
    const ::RecordFrameGpsBlock gps = fileanalysis::gpsBlockOf(device.heldGps());
    void* extraData = nullptr;
    int extraCount = 0;
    if (const RecordAnalysersCallback callback = m_recordCallback.load())
        callback(kLiveRecordFrameCode, &extraData, &extraCount);
    // The curve goes with the first frame and with every frame whose gear changed.
    const std::vector<int16_t>* curve = nullptr;
    const int32_t gear = device.currentGear();
    if (gear != m_lastGear) {
        curve = &device.curve();
        m_lastGear = gear;
    }
    const std::vector<int16_t>& y16 = device.y16();
    const thermo::MeasureParamBlock* measureBlock = device.measureBlock();
    const DetectorParamBlock* detector = device.detectorParams();
    int endCause = 0;
    {
        std::lock_guard<std::mutex> rawLock(m_rawMutex);
        if (m_rawRecorder && measureBlock != nullptr && detector != nullptr) {
            const int written = m_rawRecorder->writeFrame(
                curve ? curve->data() : nullptr, curve ? static_cast<int>(curve->size()) : 0, y16.data(),
                static_cast<int>(y16.size()), static_cast<const ::FileAnalyserInfo*>(extraData), extraCount,
                *measureBlock, *detector, gps);
            // A refused frame alone does not end the recording; a failed write or a queue that
            // fell behind does.
            if (written < 0 && (m_rawRecorder->hasWriteFailed() || m_rawRecorder->hasFallenBehind()))
                endCause = endCauseOf(*m_rawRecorder->file());
        }
    }
    if (endCause != 0) {
        // The file ends with the frames it took; so does the recording.
        endRecordingByItself(m_recordNumber.load(), endCause);
        return;
    }
    // Video and sound of a recording of both streams begin with its first raw frame.
    int waiting = 2;
    // Only a 2 becomes 1; any other state is left as it is.
    m_recordState.compare_exchange_strong(waiting, 1);
}

} // namespace calorix::livestream
