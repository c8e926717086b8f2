/*
 * Opens, steers and closes one irov video through the analysis library, which reports back through
 * callbacks that carry the player as user data. openStream obtains the handle and emits
 * sglRecordPlayOpened; the slot for it starts the worker when the format is infrared. The worker
 * sleeps until a change marked in m_pass wakes it. Open, close, the slot and the playback commands
 * are serialised by the operation mutex, while the frame, the settings and an early end have
 * guards of their own. Closing stops the worker, then closes the handle, then restores the initial
 * values.
 */
#include "DeviceManage/VideoPlayer.h"

#include "Common/PictureFiles/AnalyserRecord.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UserFiles/StagedFile.h"
#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/PlaybackTime.h"
#include "DeviceManage/RecordedVideoValues.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <utility>

VideoPlayer::VideoPlayer(QObject* parent)
    : VideoPlayer(VideoAnalysisLibrary::production(), calorix::SteadyClock::system(), parent)
{
}

VideoPlayer::VideoPlayer(VideoAnalysisLibrary& library, calorix::SteadyClock& clock, QObject* parent)
    : VideoSource(parent), m_library(library), m_clock(clock), m_worker(clock)
{
    registerAnalyseParamMetaType();
    // The library gets the address of this table at each open, with the player as user data, so
    // the player must stay at its address while a file is open.
    m_callbacks.onVideoStateChanged = &VideoPlayer::stateCallback;
    m_callbacks.onVideoPicture = &VideoPlayer::pictureCallback;
    m_callbacks.onAudioSamples = &VideoPlayer::audioCallback;
    m_callbacks.onInfraredFrame = &VideoPlayer::infraredCallback;
    m_callbacks.onDisplayParams = &VideoPlayer::displayCallback;
    m_callbacks.onStreamParams = &VideoPlayer::streamCallback;
    m_callbacks.userData = this;
    // Automatic: the signal comes from the page's worker, the slot runs on the GUI thread.
    connect(this, &VideoPlayer::sglRecordPlayOpened, this, &VideoPlayer::onRecordPlayOpened);
    // The worker's passes only answer changes: it sleeps until one comes.
    m_pass.setChangeListener([this] { m_worker.wake(); });
}

VideoPlayer::~VideoPlayer()
{
    // Runs while the members still exist, since the worker and the library's callbacks use them.
    closeStream();
}

// A file already playing, an empty path, another suffix, a refused open and a video without a
// readable frame all give false without a signal. A stream format of 0 or a failed guarded call
// gives false with sglRecordPlayError.
bool VideoPlayer::openStream(const QString& path, StreamURLType type)
{
    bool isOpened = false;
    bool hasFailed = false;
    // -1 means that no end was reported during the open; 0 or more is a state to pass on to
    // onState.
    int endBeforeOpened = -1;
    {
        std::lock_guard<std::mutex> lock(m_operationMutex);
        if (m_playState.load() == PlayPlaying)
            return false;
        // A file left open would keep its handle and worker.
        if (m_handle.load() != 0)
            closeLocked();
        // A missing file goes on to the library, which refuses it.
        if (path.isEmpty() || !hasSuffix(path, "irov")) {
            m_playState = PlayStopped;
            return false;
        }
        if (!QFileInfo::exists(path))
            m_playState = PlayStopped;
        m_streamType = type;
        // Cleared before the library is called, because callbacks may come before the open
        // returns. isUnread judges this file by the two flags, so values left from the last file
        // would hide an unreadable one.
        m_hasShownInfraredFrame = false;
        m_hasShownPicture = false;
        {
            std::lock_guard<std::mutex> endLock(m_openEndMutex);
            m_endBeforeOpened = -1;
        }
        m_pass.markChanged(VideoFramePass::InputAll);
        bool isRefused = false;
        m_hasOpenStalled = false;
        const bool isCalled = guardLibraryCall("open stream failed", [&] {
            // Preset, so a library that leaves outcome unwritten counts as having refused the
            // file.
            int32_t outcome = VideoOpenRefused;
            const VideoHandle handle =
                m_library.openInfraredVideoWithOutcome(QFile::encodeName(path).constData(), int32_t(type), &m_callbacks,
                                                       &VideoPlayer::openGivenUpCallback, &outcome);
            if (handle == 0) {
                m_hasOpenStalled = outcome == VideoOpenUnanswered;
                isRefused = true;
                return;
            }
            // Stored before the next library calls: should one of them fail, the following open or
            // close still finds the handle and closes it.
            m_handle = handle;
            const int format = m_library.getInfraredStreamFormat(handle);
            if (format == 0) {
                // Cleared before the close, since isReadStalled reads it without the operation
                // mutex and would otherwise pick up a closed handle.
                m_handle = 0;
                m_library.closeInfraredVideo(handle);
                hasFailed = true;
                return;
            }
            // Both calls answer 0 for yes.
            m_hasAudio = m_library.audioStreamEnabled(handle) == 0;
            m_hasInfraredData = m_library.infraredMeasureEnabled(handle) == 0;
            {
                // Setting the format and taking the early end are one step under this mutex, so an
                // end stored before the format was known is picked up here exactly once.
                std::lock_guard<std::mutex> endLock(m_openEndMutex);
                m_streamFormat = format;
                endBeforeOpened = std::exchange(m_endBeforeOpened, -1);
            }
            // Set last, so a failure in any call above leaves the file counted as not opened.
            isOpened = true;
        });
        if (isRefused)
            return false;
        // Ended already, and nothing came to show: a file cut after its header opens, but cannot be
        // read.
        if (isOpened && endBeforeOpened >= 0 && isUnread()) {
            qWarning().noquote() << "video refused:" << path << "- none of its frames can be read";
            closeLocked();
            return false;
        }
        if (!isCalled) {
            m_playState = PlayStopped;
            hasFailed = true;
        }
    }
    // Signals wait until the operation mutex is released: on the GUI thread the connected slot
    // runs inside the emit and locks that mutex itself, which would deadlock.
    if (hasFailed)
        emit sglRecordPlayError();
    if (isOpened)
        emit sglRecordPlayOpened();
    // What the decoder reported before the open could judge it, told now that it is opened.
    if (isOpened && endBeforeOpened >= 0)
        onState(endBeforeOpened);
    return isOpened;
}

// Takes no operation mutex, so it can answer while an open or a command is still waiting for the
// library. Without a handle, or with any result but VideoResultOk, the answer is false.
bool VideoPlayer::isReadStalled()
{
    const VideoHandle handle = m_handle.load();
    bool isStalled = false;
    if (handle != 0)
        guardLibraryCall("read stalled failed",
                         [&] { isStalled = m_library.infraredVideoReadStalled(handle) == VideoResultOk; });
    return isStalled;
}

bool VideoPlayer::isUnread() const
{
    // With infrared data only an infrared frame counts: a file that delivered just its visible
    // picture is still unread.
    return m_hasInfraredData.load() ? !m_hasShownInfraredFrame.load() : !m_hasShownPicture.load();
}

void VideoPlayer::onRecordPlayOpened()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    // Read under the mutex because the slot may run queued, after the file has changed. Format 1
    // starts no worker and leaves the play state alone; another format that is not infrared is set
    // to stopped.
    const int format = m_streamFormat.load();
    if (format == 1)
        return;
    if (!isInfraredFormat(format)) {
        setPlayState(PlayStopped);
        return;
    }
    m_worker.start([this] { workerLoop(); });
}

// For callers without the operation mutex; those that hold it call closeLocked, as a std::mutex
// cannot be locked twice by one thread.
void VideoPlayer::closeStream()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    closeLocked();
}

// Needs the operation mutex held. As the library's close waits for running callbacks, a callback
// must never wait for the operation mutex, nor may the frame mutex be held around that close.
void VideoPlayer::closeLocked()
{
    // First of all, so that no pass works on the handle and frame values while they are taken
    // away.
    m_worker.stop();
    const VideoHandle handle = m_handle.exchange(0);
    if (handle != 0)
        // Waits for the callbacks still running.
        guardLibraryCall("close stream failed", [&] { m_library.closeInfraredVideo(handle); });
    // Still the format of the file being closed: it is set to 0 only at the end of this method.
    // The user's choices are dropped for infrared formats only.
    if (isInfraredFormat(m_streamFormat.load())) {
        {
            std::lock_guard<std::mutex> frameLock(m_frameMutex);
            m_highestTenths = 0;
            m_lowestTenths = 0;
        }
        m_settings.update([this](VideoSourceSettings::Values& values) {
            values.isEmissivityOverridden = false;
            values.chosenEmissivity = 0;
            values.isDistanceOverridden = false;
            values.chosenDistance = 0;
            values.selectedPaletteIndex = -1;
            values.paletteType = 0;
            values.isMappingChosen = false;
            m_toldPaletteType = -1;
            m_toldPaletteIndex = -1;
            m_toldMappingType = -1;
        });
    }
    {
        // The settings are updated inside this lock, so the order is frame mutex first, then
        // whatever the settings lock; code that needs both must keep to it.
        std::lock_guard<std::mutex> frameLock(m_frameMutex);
        m_width = 0;
        m_height = 0;
        m_samples.reset();
        m_isFrameComplete = false;
        m_hasFrameOfPicture = false;
        m_isPictureWithoutValues = false;
        m_frameInfo = FrameMeasureInfo{};
        m_hasShownInfraredFrame = false;
        m_hasShownPicture = false;
        // The frame's own values go with the frame.
        m_settings.update([](VideoSourceSettings::Values& values) {
            values.videoEmissivity = 0;
            values.videoDistance = 0;
        });
    }
    m_duration = 0;
    m_frameRate = 1.0;
    m_frameInterval = 40;
    m_progress = 0;
    m_position = 0;
    m_playState = PlayStopped;
    {
        // The same mutex as in openStream, so format and early end are reset together.
        std::lock_guard<std::mutex> endLock(m_openEndMutex);
        m_streamFormat = 0;
        m_endBeforeOpened = -1;
    }
}

bool VideoPlayer::waitUntilWorkerIdle(std::chrono::milliseconds timeout)
{
    return m_worker.waitUntilIdle(timeout);
}

// True only on the step from incomplete to complete. A 4 x 3 frame needs 12 samples: the first
// call that finds 12 gives true, later ones false until a call has found the frame incomplete. The
// product is taken in 64 bits so that large sizes cannot overflow. Call it with the frame mutex
// held, which guards the samples and size.
bool VideoPlayer::updateFrameComplete()
{
    const bool isComplete =
        m_samples != nullptr && !m_samples->empty() && qint64(m_samples->size()) == qint64(m_width) * m_height;
    const bool wasComplete = m_isFrameComplete.exchange(isComplete);
    return isComplete && !wasComplete;
}

void VideoPlayer::setPlayState(int state)
{
    // Only a real change marks the display, which also wakes the worker; setting the same state
    // again costs no pass.
    if (m_playState.exchange(state) != state)
        m_pass.markChanged(VideoFramePass::InputDisplay);
}

void VideoPlayer::play()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() != PlayPaused)
        return;
    const VideoHandle handle = m_handle.load();
    guardLibraryCall("play failed", [&] {
        // Progress counts in thousandths, so 1000 is the end of the video; playing on from there
        // means starting over at 0.
        if (m_progress.load() >= 1000)
            m_library.seekInfraredVideo(handle, 0);
        // The state follows the library's answer: a refused resume leaves the player paused, just
        // as a refused pause leaves it playing.
        if (m_library.resumeInfraredVideo(handle) == VideoResultOk)
            setPlayState(PlayPlaying);
    });
}

void VideoPlayer::pause()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() != PlayPlaying)
        return;
    guardLibraryCall("pause failed", [this] {
        if (m_library.pauseInfraredVideo(m_handle.load()) == VideoResultOk)
            setPlayState(PlayPaused);
    });
}

void VideoPlayer::previousFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    // Stepping is for a standing picture only. The library's result is not looked at, and the play
    // state stays as it is; nextFrame works alike.
    if (state != PlayPaused && state != PlayFinished)
        return;
    guardLibraryCall("previous frame failed", [this] { m_library.prevInfraredVideoFrame(m_handle.load()); });
}

void VideoPlayer::nextFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    if (state != PlayPaused && state != PlayFinished)
        return;
    guardLibraryCall("next frame failed", [this] { m_library.nextInfraredVideoFrame(m_handle.load()); });
}

// value is in thousandths of the duration: 250 of a 10000000 us video seeks to 2500000 us. Single
// precision makes long videos coarser; at one hour, neighbouring float values lie 256 us apart.
void VideoPlayer::seekToProgress(qint64 value)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || value < 0 || value > 1000)
        return;
    // The product in single precision, truncated.
    const float position = float(m_duration.load()) * (float(value) / 1000.0f);
    guardLibraryCall("seek failed", [&] { m_library.seekInfraredVideo(m_handle.load(), int64_t(position)); });
}

void VideoPlayer::seekToSecond(qint64 seconds)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || seconds < 0)
        return;
    // Seconds to microseconds. A target past the end is dropped, not moved to the end: in a video
    // of 12.5 s, 12 seeks to 12000000 and 13 does nothing.
    const qint64 position = seconds * 1000000;
    if (position > m_duration.load())
        return;
    guardLibraryCall("seek failed", [&] { m_library.seekInfraredVideo(m_handle.load(), position); });
}

void VideoPlayer::setSpeed(float rate)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const VideoHandle handle = m_handle.load();
    guardLibraryCall("set speed failed", [&] {
        // Stays 0 when the library gives no rate, so a positive rate is then set in any case.
        double current = 0.0;
        m_library.getInfraredVideoSpeed(handle, &current);
        // The widened float is both compared and passed on: 1.2f becomes about 1.20000005, so
        // comparing with a double 1.2 would never match.
        if (double(rate) != current)
            m_library.setInfraredVideoSpeed(handle, double(rate));
    });
}

void VideoPlayer::onUpdateMousePosition(QPoint pos)
{
    // No operation mutex here or in the next slot: the pass has its own lock, so mouse moves do
    // not wait for a slow open or seek.
    m_pass.setMousePosition(pos);
}

void VideoPlayer::onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam)
{
    m_pass.setAreas(analyseParam);
}

bool VideoPlayer::screenShot(const QString& path, const QImage& image, const QVector<Analyser_T>& analysers)
{
    if (path.isEmpty() || image.isNull())
        return false;
    // Held to the end, so that the handle cannot be closed while the library writes the
    // screenshot.
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const ImageAnalyserList records(analysers);
    bool isWritten = false;
    const auto takeShot = [&](const QString& picture) {
        guardLibraryCall("slap failed", [&] {
            // The encoded names are temporaries that live until this call returns; the library may
            // use their pointers only during it.
            isWritten = m_library.infraredScreenshot(m_handle.load(), QFile::encodeName(path).constData(),
                                                     QFile::encodeName(picture).constData(), records.records(),
                                                     records.byteLength()) == VideoResultOk;
        });
    };
    // The library takes the picture by path: a staged copy only this user can read, which the
    // library may delete once it took it.
    const QByteArray jpeg = encodePicture(image, "jpeg");
    // An empty encoding skips the library call altogether. A false from readCopy is a staging
    // failure and is logged here, while the library's own verdict comes back through isWritten.
    if (jpeg.isEmpty() || !stagedfile::readCopy({{QStringLiteral("screenshot.jpg"), jpeg}}, takeShot)) {
        qWarning().noquote() << "slap failed - the picture cannot be staged";
        return false;
    }
    return isWritten;
}

bool VideoPlayer::writeScreenshot(const QString& path, const QImage& canvasPicture,
                                  const QVector<Analyser_T>& analysers)
{
    return screenShot(path, canvasPicture, analysers);
}

VideoSource::Features VideoPlayer::features() const
{
    Features features;
    features.hasTemperatures = true;
    features.hasFileSettings = true;
    features.sendsQueuedReports = true;
    return features;
}

void VideoPlayer::close()
{
    // Does nothing when stopped, whereas closeStream has no such test and always resets the
    // values.
    if (m_playState.load() != PlayStopped)
        closeStream();
}

qint64 VideoPlayer::lastPosition() const
{
    // The slider runs in thousandths of the duration, the same range that seekToProgress accepts
    // and play() tests for the end.
    return 1000;
}

QTime VideoPlayer::totalTime() const
{
    return videoplayback::playerTotalTime(m_duration.load());
}

QTime VideoPlayer::playTime(qint64 position, qint64 reportedUs) const
{
    // A reported time of 0 or more is used as it is; a negative one means none was reported, and
    // the time is worked out from the slider position and the duration.
    if (reportedUs >= 0)
        return videoplayback::playerPositionTime(reportedUs);
    return videoplayback::playerPlayTime(m_duration.load(), int(position));
}
