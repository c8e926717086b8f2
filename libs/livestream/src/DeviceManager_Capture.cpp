// The session's snapshot request and recording control.
#include "DeviceManager.h"

#include "calorix/common/RecordingFiles.h"
#include "calorix/livestream/RadiometricJpeg.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace calorix::livestream {

namespace {

// The lower-cased text after the last "." of the path's last component, empty without one.
std::string extensionOf(const char* path)
{
    // Only the last path component counts, and both slash kinds separate components. For
    // "dir.v2/shot" name ends at "shot", which has no dot, so the result is empty; "a/shot.JPG"
    // gives "jpg". The path must not be null.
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
    // With both streams running, type 0 becomes 3 and types 1 to 3 are the mode as they stand.
    if (isVisualRunning && isRawRunning)
        return type == 0 ? 3 : type;
    // With one stream, only a type that names the other stream alone is refused. Types 0 and 3
    // fall back to what is running, so type 3 with the visual stream alone records mode 1.
    if (isVisualRunning)
        return type == 2 ? int{LiveRecordStreamNotRunning} : 1;
    // This line takes the raw stream as running without testing it; scopeStart has already turned
    // away the case of no stream at all.
    return type == 1 ? int{LiveRecordStreamNotRunning} : 2;
}

} // namespace

// Only files the request: it checks the conditions, stores path and callback and sets the capture
// state to 1. The result says that the request was accepted, not that a picture was written.
int deviceManager::slap(const char* jpgPath, ScreenshotCallback callback)
{
    if (!m_y8Running.load())
        return LiveSnapshotNoVisualStream;
    // A snapshot taken beside a running raw stream needs the camera's parameters, so it is refused
    // until they are there. Without a raw stream this condition does not apply.
    if (m_y16Running.load()) {
        const std::shared_ptr<CameraDevice> camera = device();
        if (!camera || !camera->parametersReady())
            return LiveSnapshotNotReady;
    }
    if (jpgPath == nullptr || extensionOf(jpgPath) != "jpg")
        return LiveSnapshotNotJpeg;
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    // One request at a time: a second one leaves the path and callback of the first untouched.
    if (m_captureState != 0)
        return LiveSnapshotPending;
    m_snapshotCallback = callback;
    m_capturePath = jpgPath;
    m_captureState = 1;
    return LiveSnapshotQueued;
}

// A stopped recording: its files, and what is known of them when it stopped: a write failed, they
// hold too little to be played back, or the recording ended early because the disk fell behind.
struct deviceManager::StoppedRecording {
    std::vector<std::shared_ptr<QueuedFile>> files;
    bool hasFailed = false;
    bool isTooShort = false;
    bool hasFallenBehind = false;
};

namespace {

// A file made for a recording that did not start: it goes again, unless the disk is to be left alone.
void discard(const std::shared_ptr<QueuedFile>& file, bool isRemoved)
{
    if (file == nullptr)
        return;
    // Abandoned before it is removed, so that nothing more is written to the file once its name is
    // gone.
    file->abandon();
    if (isRemoved)
        std::remove(file->path().c_str());
}

} // namespace

// Works in three stages: cheap checks, then making the files with no lock held over the disk work,
// then a second check under the capture lock that either commits everything or nothing. The first
// checks only spare useless files; the second ones decide.
int deviceManager::scopeStart(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                              RecordEndCallback ended, void* context)
{
    // Read once, so that the stream check and the choice of mode agree even when a stream ends in
    // between.
    const bool isVisualRunning = m_y8Running.load();
    const bool isRawRunning = m_y16Running.load();
    if (!isVisualRunning && !isRawRunning)
        return LiveRecordNoStream;
    if (m_recordState.load() != 0)
        return LiveRecordAlreadyRecording;
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        if (m_endedRecording != nullptr)
            return LiveRecordAlreadyRecording;
    }
    if (pathWithoutExtension == nullptr || *pathWithoutExtension == '\0')
        return LiveRecordNoStream;
    // A negative mode is already the result code for the caller.
    const int mode = recordModeFor(type, isVisualRunning, isRawRunning);
    if (mode < 0)
        return mode;
    const std::shared_ptr<CameraDevice> camera = device();
    std::optional<DeviceHeaderBlock> header;
    if (mode != 1) {
        if (!camera || !camera->parametersReady())
            return LiveRecordNotReady;
        // The frames take the position held; the newer cameras are asked for it once here.
        camera->getGps();
        header = camera->recordStartInfo();
        if (!header)
            return LiveRecordFileFailed;
    }
    // Remembered before the first file is made. If this reads 4 and an abandon raises the count to
    // 5 meanwhile, the comparison under the capture lock fails, the start ends with
    // LiveRecordFileFailed and the files are left on the disk.
    const int generation = m_recordGeneration.load();
    // The files are made on the caller's thread before any lock is taken: a disk that does not
    // answer holds the caller alone, never the streams.
    const std::string path(pathWithoutExtension);
    const size_t queueLimit = m_queueLimitBytes.load();
    std::shared_ptr<QueuedFile> mp4File;
    std::unique_ptr<RawIrRecorder> rawRecorder;
    if (recordingfiles::writesMp4(mode)) {
        QueuedFile::Options options;
        options.budgetBytes = queueLimit;
        mp4File = QueuedFile::create(path + recordingfiles::kMp4Suffix, std::move(options));
        if (mp4File == nullptr)
            return LiveRecordFileFailed;
        // Tracked at once, so that an abandon from another thread reaches the file even while this
        // start is still under way.
        keepTrackOf(mp4File);
    }
    if (recordingfiles::writesRawRecord(mode)) {
        rawRecorder = std::make_unique<RawIrRecorder>();
        rawRecorder->setBudgetBytes(queueLimit);
        {
            // Held just for copying the check; the open below works on the disk and must not keep
            // the raw lock.
            std::lock_guard<std::mutex> rawLock(m_rawMutex);
            rawRecorder->setWriteCheck(m_rawWriteCheck);
        }
        if (rawRecorder->open(path + recordingfiles::kRawRecordSuffix, *header) != 1) {
            discard(mp4File, generation == m_recordGeneration.load());
            return LiveRecordFileFailed;
        }
        keepTrackOf(rawRecorder->file());
    }
    int result = LiveRecordStarted;
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        // Counted before the MP4 recorder opens: what its writes find is told as this recording's.
        ++m_recordNumber;
        // Everything checked at the top may have changed while the files were made: another start,
        // a close or an abandon. The MP4 recorder is opened as the last condition, so no earlier
        // refusal leaves it open.
        if (m_recordState.load() != 0 || m_endedRecording != nullptr) {
            result = LiveRecordAlreadyRecording;
        } else if (m_closing.load() || m_openMode.load() == NoSession) {
            result = LiveRecordNoStream;
        } else if (generation != m_recordGeneration.load() || (mp4File && !openMp4Recorder(mp4File))) {
            result = LiveRecordFileFailed;
        } else {
            m_recordingFiles.clear();
            if (mp4File)
                m_recordingFiles.push_back(mp4File);
            if (rawRecorder) {
                // The file is fetched before the move below, which leaves rawRecorder null.
                m_recordingFiles.push_back(rawRecorder->file());
                std::lock_guard<std::mutex> rawLock(m_rawMutex);
                m_lastGear = -1;
                m_hasRawRecordFailed = false;
                m_isRawRecordEmpty = false;
                m_rawRecorder = std::move(rawRecorder);
            }
            m_recordCallback = callback;
            m_recordEndCallback = ended;
            m_recordEndContext = context;
            m_recordMode = mode;
            // Set last, so that a thread which sees a nonzero state also finds the mode and record
            // callback of this recording.
            m_recordState = mode == 3 ? 2 : 1;
        }
    }
    if (result != LiveRecordStarted) {
        // Made by this start alone; after an abandon the disk is left as it is.
        const bool isRemoved = generation == m_recordGeneration.load();
        // Runs after the capture lock is released, because removing files is disk work. A kind of
        // file that the mode does not use is null here and is skipped.
        discard(mp4File, isRemoved);
        discard(rawRecorder ? rawRecorder->file() : nullptr, isRemoved);
    }
    return result;
}

bool deviceManager::openMp4Recorder(const std::shared_ptr<QueuedFile>& file)
{
    // Taken in the order capture, MP4, stream. The stream lock keeps the decoder from being taken
    // out while its codec contexts are in use. If the decoder is already gone, isOpen stays false
    // and the start fails.
    std::lock_guard<std::mutex> mp4Lock(m_mp4Mutex);
    bool isOpen = false;
    std::lock_guard<std::mutex> streamLock(m_streamMutex);
    if (m_y8Decoder) {
        m_y8Decoder->withCodecContexts([&](const AVCodecContext* video, const AVCodecContext* audio) {
            isOpen = m_mp4Recorder.open(file, video, audio);
        });
    }
    return isOpen;
}

void deviceManager::keepTrackOf(const std::shared_ptr<QueuedFile>& file)
{
    std::lock_guard<std::mutex> lock(m_filesMutex);
    // Each addition first drops the entries that are closed or gone, so the list does not grow
    // with every recording. The entries are weak and do not keep a file alive.
    m_recordFiles.erase(std::remove_if(m_recordFiles.begin(), m_recordFiles.end(),
                                       [](const std::weak_ptr<QueuedFile>& known) {
                                           const std::shared_ptr<QueuedFile> kept = known.lock();
                                           return kept == nullptr || kept->isClosed();
                                       }),
                        m_recordFiles.end());
    m_recordFiles.push_back(file);
}

std::shared_ptr<deviceManager::StoppedRecording> deviceManager::stopRecording()
{
    // A quick way out without the lock; the same test under the lock decides. When two stops race,
    // one gets the recording and the other gets null.
    if (m_recordState.load() <= 0)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    if (m_recordState.load() <= 0)
        return nullptr;
    auto stopped = std::make_shared<StoppedRecording>();
    const int mode = m_recordMode.load();
    // In mode 2 the MP4 recorder has no part in the recording, so its flags must not colour the
    // result.
    if (mode == 1 || mode == 3) {
        std::lock_guard<std::mutex> mp4Lock(m_mp4Mutex);
        if (m_mp4Recorder.state() > 0)
            m_mp4Recorder.finishQueued(true);
        stopped->hasFailed = m_mp4Recorder.hasWriteFailed();
        stopped->isTooShort = m_mp4Recorder.holdsNoPicture();
        stopped->hasFallenBehind = m_mp4Recorder.hasFallenBehind();
    }
    {
        std::lock_guard<std::mutex> rawLock(m_rawMutex);
        if (m_rawRecorder) {
            // The recorder is asked before it is reset. Its file outlives it through the shared
            // pointer in m_recordingFiles.
            stopped->isTooShort = stopped->isTooShort || m_rawRecorder->holdsTooLittle();
            stopped->hasFallenBehind = stopped->hasFallenBehind || m_rawRecorder->hasFallenBehind();
            m_rawRecorder->finishQueued();
            m_rawRecorder.reset();
        }
        // Read outside the test for a recorder, so a failure noted earlier still counts when the
        // recorder itself is already gone.
        stopped->hasFailed = stopped->hasFailed || m_hasRawRecordFailed;
        stopped->isTooShort = stopped->isTooShort || m_isRawRecordEmpty;
    }
    stopped->files = std::move(m_recordingFiles);
    // A moved-from vector has no guaranteed content, hence the explicit clear.
    m_recordingFiles.clear();
    m_recordState = 0;
    // The files lock is taken inside the capture lock here. Code holding the files lock must
    // therefore not ask for the capture lock, or the two could deadlock.
    std::lock_guard<std::mutex> filesLock(m_filesMutex);
    // Stays listed until waitForRecordings has seen all its files closed, which is how
    // scopeWaitFinished finds it after a queued stop.
    m_stoppedRecordings.push_back(stopped);
    return stopped;
}

int deviceManager::waitForRecordings(const std::vector<std::shared_ptr<StoppedRecording>>& recordings, int timeoutMs)
{
    // The byte total over all the files; a timeout compares it with the value at entry to tell a
    // slow disk from one that takes nothing.
    const auto progress = [&recordings] {
        uint64_t written = 0;
        for (const std::shared_ptr<StoppedRecording>& recording : recordings) {
            for (const std::shared_ptr<QueuedFile>& file : recording->files)
                written += file->bytesWritten();
        }
        return written;
    };
    const uint64_t writtenBefore = progress();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        std::shared_ptr<QueuedFile> unfinished;
        for (const std::shared_ptr<StoppedRecording>& recording : recordings) {
            for (const std::shared_ptr<QueuedFile>& file : recording->files) {
                // Any open file will do, since all must close before the loop ends; the search is
                // repeated after each slice.
                if (!unfinished && !file->isClosed())
                    unfinished = file;
            }
        }
        if (!unfinished)
            break;
        // Waits in slices of at most 20 ms. With timeoutMs 50 and 40 ms gone, the next slice is
        // 10. A timeout of 0 returns on the first pass if a file is open, and a negative one never
        // expires.
        int slice = 20;
        if (timeoutMs >= 0) {
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            // Leaves the recordings listed, so a later call can wait for them again.
            if (waited >= timeoutMs)
                return progress() != writtenBefore ? 2 : 0;
            slice = std::min<int>(slice, static_cast<int>(timeoutMs - waited));
        }
        unfinished->waitClosed(slice);
    }
    bool hasFailed = false;
    bool isTooShort = false;
    bool hasFallenBehind = false;
    for (const std::shared_ptr<StoppedRecording>& recording : recordings) {
        hasFailed = hasFailed || recording->hasFailed;
        isTooShort = isTooShort || recording->isTooShort;
        hasFallenBehind = hasFallenBehind || recording->hasFallenBehind;
        // The files are asked only now that they are closed, because a write can still fail after
        // the recording was stopped.
        for (const std::shared_ptr<QueuedFile>& file : recording->files)
            hasFailed = hasFailed || file->hasFailed();
    }
    {
        std::lock_guard<std::mutex> lock(m_filesMutex);
        for (const std::shared_ptr<StoppedRecording>& recording : recordings)
            m_stoppedRecordings.erase(std::remove(m_stoppedRecordings.begin(), m_stoppedRecordings.end(), recording),
                                      m_stoppedRecordings.end());
    }
    // The gravest finding wins: a recording that both failed and fell behind reports the failure.
    if (hasFailed)
        return LiveRecordFileFailed;
    if (isTooShort)
        return LiveRecordTooShort;
    return hasFallenBehind ? LiveRecordFellBehind : LiveRecordStarted;
}

std::shared_ptr<deviceManager::StoppedRecording> deviceManager::takeEndedRecording()
{
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    // Taking and clearing are one step under the lock, so only one stop gets the ended recording.
    return std::exchange(m_endedRecording, nullptr);
}

int deviceManager::endCauseOf(const QueuedFile& file)
{
    // Falling behind is judged first; the error number matters only when the file kept up.
    switch (file.fallenBehind()) {
    case QueuedFile::Lag::Slow:
        return LiveRecordEndDiskSlow;
    case QueuedFile::Lag::Silent:
        return LiveRecordEndDiskSilent;
    case QueuedFile::Lag::None:
        break;
    }
    // No space left and an exhausted quota both count as a full disk.
    return file.failure() == ENOSPC || file.failure() == EDQUOT ? LiveRecordEndDiskFull : LiveRecordEndWriteFailed;
}

void deviceManager::endRecordingByItself(int recordNumber, int cause)
{
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    // The number tells recordings apart: a late report for recording 3 does nothing once recording
    // 4 has been counted.
    if (m_recordState.load() <= 0 || recordNumber != m_recordNumber.load())
        return;
    // stopRecording locks the capture mutex again, which works because it is recursive. While
    // m_endedRecording is set, scopeStart refuses to begin.
    m_endedRecording = stopRecording();
    // Under the capture lock: no next recording can begin before the caller has heard of this one.
    if (m_recordEndCallback != nullptr)
        m_recordEndCallback(cause, m_recordEndContext);
}

int deviceManager::scopeStop()
{
    // The order matters: a recording that ends by itself just before this stop gets the lock
    // yields null here and is then found in m_endedRecording.
    std::shared_ptr<StoppedRecording> stopped = stopRecording();
    if (stopped == nullptr)
        stopped = takeEndedRecording();
    if (stopped == nullptr)
        return LiveRecordNoStream;
    // Outside every lock: the streams go on while the files are finished.
    return waitForRecordings({stopped}, -1);
}

int deviceManager::scopeStopQueued()
{
    // The returned recording can be dropped, because the list of stopped recordings still holds it
    // for scopeWaitFinished.
    return stopRecording() != nullptr || takeEndedRecording() != nullptr ? LiveRecordStarted : LiveRecordNoStream;
}

int deviceManager::scopeWaitFinished(int timeoutMs)
{
    std::vector<std::shared_ptr<StoppedRecording>> recordings;
    {
        std::lock_guard<std::mutex> lock(m_filesMutex);
        // A copy, so that the wait runs without the files lock. Recordings stopped after this
        // point are not part of the wait.
        recordings = m_stoppedRecordings;
    }
    if (recordings.empty())
        return LiveRecordNoStream;
    return waitForRecordings(recordings, timeoutMs);
}

int deviceManager::scopeAbandon()
{
    std::vector<std::shared_ptr<QueuedFile>> files;
    {
        std::lock_guard<std::mutex> lock(m_filesMutex);
        // Counted up under the lock that keepTrackOf takes. A start's file is either in the list
        // already or is added later, and then the changed count makes that start fail.
        ++m_recordGeneration;
        for (const std::weak_ptr<QueuedFile>& known : m_recordFiles) {
            if (const std::shared_ptr<QueuedFile> file = known.lock())
                files.push_back(file);
        }
        m_recordFiles.clear();
    }
    int left = 0;
    // First the files, so that nothing more reaches them while the recording stops.
    for (const std::shared_ptr<QueuedFile>& file : files) {
        // Asked before the abandon, so the count covers the files that were still unfinished when
        // the call came.
        if (!file->isClosed())
            ++left;
        file->abandon();
    }
    std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
    m_endedRecording.reset();
    // Does not go through stopRecording: no file ends are queued, the recording is not listed for
    // a wait and the end callback is not called.
    if (m_recordState.load() > 0) {
        {
            std::lock_guard<std::mutex> mp4Lock(m_mp4Mutex);
            m_mp4Recorder.abandon();
        }
        {
            std::lock_guard<std::mutex> rawLock(m_rawMutex);
            m_rawRecorder.reset();
        }
        m_recordingFiles.clear();
        m_recordState = 0;
    }
    return left > 0 ? 1 : 0;
}

int deviceManager::scopeSetQueueLimit(int64_t bytes)
{
    constexpr int64_t kLeastQueueBytes = int64_t(1) << 20;
    // Less than 1 MiB (1048576 bytes) is refused and the former limit stays.
    if (bytes < kLeastQueueBytes)
        return LiveResultFailed;
    // Capped before the narrowing cast: with a 32-bit size_t a request for 3 GiB becomes
    // 2147483647 bytes instead of wrapping. scopeStart reads the limit once, so a change counts
    // from the next start.
    m_queueLimitBytes = static_cast<size_t>(std::min<int64_t>(bytes, int64_t(std::numeric_limits<size_t>::max() / 2)));
    return LiveResultOk;
}

void deviceManager::setRawWriteCheck(RawIrRecorder::WriteCheck check)
{
    // scopeStart copies the check under this same lock, so a new check applies to recorders made
    // afterwards.
    std::lock_guard<std::mutex> rawLock(m_rawMutex);
    m_rawWriteCheck = std::move(check);
}

} // namespace calorix::livestream
