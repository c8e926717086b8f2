/*
 * Holds what players of recorded files share: opening and closing, the play state, the current
 * frame and the pacing. A derived player supplies openFile, closeFile and startPlayback, which run
 * here under m_operationMutex. After a successful open, sglRecordPlayOpened leads to
 * onRecordPlayOpened, which starts playback; the player's passes then ask isFrameDue when to show
 * a frame. m_stateMutex guards position, size, rate and pacing against those passes.
 */
#include "DeviceManage/RecordedFilePlayer.h"

#include "Common/Measure/AnalyseParam.h"
#include "Common/UserFiles/ReadThrough.h"
#include "DeviceManage/PlaybackTime.h"
#include "DeviceManage/RecordPlaybackLibrary.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// A playing file's reads end at the stall limit of every other read of a user's file.
static_assert(decodrix::Decodrix::kReadStallLimit == kFileStallLimit, "one stall limit for users' files");

RecordedFilePlayer::RecordedFilePlayer(OpenableFileKind files, calorix::SteadyClock& clock, QObject* parent)
    : VideoSource(parent), m_clock(clock), m_files(std::move(files))
{
    // Qt can carry a custom argument type through a queued connection only once it is registered.
    registerAnalyseParamMetaType();
    // Automatic: the signal comes from the page's worker, the slot runs on the GUI thread.
    connect(this, &RecordedFilePlayer::sglRecordPlayOpened, this, &RecordedFilePlayer::onRecordPlayOpened);
}

// The players close in their own destructors, while their files' parts still exist.
RecordedFilePlayer::~RecordedFilePlayer() = default;

// Refuses while a file plays; a paused or finished one is replaced. The emissions run after the
// lock is released, because a directly connected slot such as onRecordPlayOpened takes the same
// mutex and would deadlock.
bool RecordedFilePlayer::openVideo(const QString& path)
{
    std::vector<Emission> emissions;
    bool isOpened = false;
    {
        std::lock_guard<std::mutex> lock(m_operationMutex);
        if (m_playState.load() == PlayPlaying)
            return false;
        isOpened = openLocked(path, emissions);
    }
    for (const Emission& emission : emissions)
        emission();
    return isOpened;
}

bool RecordedFilePlayer::openLocked(const QString& path, std::vector<Emission>& emissions)
{
    // A file left open (paused or finished) would keep its passes.
    closeLocked();
    const bool isOwnKind = std::any_of(m_files.suffixes.begin(), m_files.suffixes.end(),
                                       [&path](const QString& suffix) { return hasFileSuffix(path, suffix); });
    if (path.isEmpty() || !QFileInfo::exists(path) || !isOwnKind)
        return false;
    // Set before openFile, so that closeLocked after a failed open still calls closeFile and
    // releases what was acquired.
    m_isOpen = true;
    const bool isOpened = openFile(path, emissions);
    if (!isOpened)
        closeLocked();
    return isOpened;
}

void RecordedFilePlayer::closeVideo()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    closeLocked();
}

// The caller holds m_operationMutex. The exchange lets closeFile run once for each open. It runs
// before m_stateMutex is taken, since closeFile stops passes that need that mutex themselves.
void RecordedFilePlayer::closeLocked()
{
    if (m_isOpen.exchange(false))
        closeFile();
    m_playState = PlayStopped;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_frameCount = 0;
    m_frameRate = calorix::kDefaultFrameRate;
    m_width = 0;
    m_height = 0;
    m_pacingStart = -1;
    m_tick = -1;
    m_frameInterval = 40;
    m_speed = 1.0f;
    m_currentFrame = 0;
}

void RecordedFilePlayer::close()
{
    if (m_playState.load() != PlayStopped)
        closeVideo();
}

void RecordedFilePlayer::onRecordPlayOpened()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    // The signal may arrive queued, after the file has been closed again; playback must not start
    // then.
    if (!m_isOpen.load()) {
        m_playState = PlayStopped;
        return;
    }
    // Set before the passes start, as a first pass that found PlayStopped would announce a stopped
    // record.
    m_playState = PlayPlaying;
    startPlayback();
}

void RecordedFilePlayer::setSpeed(float rate)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    // A rate of 0 would make the interval infinite.
    if (!m_isOpen.load() || !std::isfinite(rate) || rate <= 0.0f)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (rate == m_speed)
        return;
    // Old ticks do not fit a new interval. After 100 ticks of 40 ms, doubling the speed would put
    // tick 100 at 2000 ms instead of 4000, and about 100 frames would be due at once.
    m_pacingStart = -1;
    m_speed = rate;
    updateFrameInterval();
}

qint64 RecordedFilePlayer::frameCount() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frameCount;
}

double RecordedFilePlayer::frameRate() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frameRate;
}

qint64 RecordedFilePlayer::currentFrame() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_currentFrame;
}

int RecordedFilePlayer::frameInterval() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frameInterval;
}

// The caller holds m_stateMutex, here and in updateFrameInterval.
void RecordedFilePlayer::setFrameRate(double rate)
{
    m_frameRate = calorix::usableFrameRate(rate);
    updateFrameInterval();
}

void RecordedFilePlayer::updateFrameInterval()
{
    // At least a millisecond (0 would pace nothing), and within int at any speed.
    const double intervalMs = 1000.0 / m_frameRate / double(m_speed);
    // Fractions are cut off: 30 frames a second at speed 1 give 33 ms. At 25 frames a second,
    // speed 100 gives 0.4 ms, raised to 1.
    m_frameInterval = int(std::clamp(intervalMs, 1.0, double(std::numeric_limits<int>::max())));
}

// Needs m_stateMutex held, and each true uses up a tick, so ask once per frame. With 40 ms and an
// allowance of 10, frames are due 0, 30, 70 and 110 ms after the start. Counting from the start
// keeps late passes from adding up.
bool RecordedFilePlayer::isFrameDue(qint64 allowanceMs)
{
    const qint64 now = m_clock.nowMs();
    if (m_pacingStart < 0) {
        m_pacingStart = now;
        m_tick = 1;
        return true;
    }
    if (now < m_pacingStart + qint64(m_tick) * m_frameInterval - allowanceMs)
        return false;
    ++m_tick;
    return true;
}

// Called from a pass, so it takes only m_stateMutex: a close holds m_operationMutex while it stops
// the thread. The signal follows the unlock, so a slot may call the getters.
void RecordedFilePlayer::pauseAtStall()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_playState = PlayPaused;
        m_pacingStart = -1;
    }
    emit sglRecordPlayStalled();
}

qint64 RecordedFilePlayer::lastPosition() const
{
    // A file without frames gives 0, not -1.
    return qMax<qint64>(frameCount() - 1, 0);
}

QTime RecordedFilePlayer::totalTime() const
{
    // One lock for both values, so the count and the rate belong to the same file.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return videoplayback::recordPlayTime(m_frameCount, m_frameRate);
}

QTime RecordedFilePlayer::playTime(qint64 position, qint64) const
{
    return videoplayback::recordPlayTime(position, frameRate());
}
