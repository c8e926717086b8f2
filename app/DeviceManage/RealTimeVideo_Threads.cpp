// The live camera source's two threads: the measurement cycle and the reconnect worker.

#include "DeviceManage/RealTimeVideo.h"

#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/LiveFrameMeasure.h"
#include "DeviceManage/RealTimeCallbacks.h"

#include <QDebug>

#include <limits>

namespace {

using std::chrono::milliseconds;

constexpr int kMaxReconnectTries = 3;
constexpr milliseconds kMatrixWait{100};
constexpr milliseconds kNoMatrixPause{500};
constexpr qint64 kMeasureIntervalMs = 999;
constexpr milliseconds kBeforeReopenPause{5000};
constexpr milliseconds kAfterClosePause{3000};
// Lets the first cycle run at once whatever the clock reads.
constexpr qint64 kNeverMeasuredMs = std::numeric_limits<qint64>::min() / 2;

} // namespace

bool RealTimeVideo::pauseFor(milliseconds duration, const std::atomic<bool>& cancel)
{
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    const calorix::SteadyClock::Duration deadline = m_clock.now() + duration;
    while (!cancel.load() && m_clock.now() < deadline)
        m_clock.waitUntil(m_pauseCondition, lock, deadline);
    return !cancel.load();
}

void RealTimeVideo::wakePauses()
{
    // Under the mutex, so a thread between its check and its wait cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(m_pauseMutex);
    m_pauseCondition.notify_all();
}

void RealTimeVideo::startRealTimeVideoMeasure()
{
    if (m_measureThread.joinable())
        return;
    m_stopMeasure = false;
    m_lastMeasurementMs = kNeverMeasuredMs;
    m_measureThread = calorix::JoiningThread([this] { realTimeVideoMeasure(); });
}

void RealTimeVideo::stopRealTimeVideoMeasure()
{
    m_stopMeasure = true;
    m_matrixReady.wakeAll();
    wakePauses();
    m_measureThread.join();
    m_measureThread = calorix::JoiningThread();
}

void RealTimeVideo::realTimeVideoMeasure()
{
    calorix::setCurrentThreadName("live measure");
    if (m_state.load() <= StateOpening)
        return;
    bool hasFirstMatrix = false;
    while (!m_stopMeasure.load()) {
        if (!hasFirstMatrix) {
            if (!m_matrixReady.waitFor(m_clock, kMatrixWait, m_stopMeasure)) {
                pauseFor(kNoMatrixPause, m_stopMeasure);
                continue;
            }
            hasFirstMatrix = true;
        }
        const qint64 now = m_clock.nowMs();
        const qint64 due = m_lastMeasurementMs.load() + kMeasureIntervalMs;
        if (now < due) {
            pauseFor(milliseconds(due - now), m_stopMeasure);
            continue;
        }
        m_lastMeasurementMs = now;
        guardLibraryCall("onRealTimeVideoMeasure failed", [&] { measureCycle(); });
    }
}

void RealTimeVideo::measureCycle()
{
    BufferPacket matrix;
    int width = 0;
    int height = 0;
    {
        std::lock_guard<std::mutex> lock(m_matrixMutex);
        matrix = m_matrix;
        width = m_matrixWidth;
        height = m_matrixHeight;
    }
    QMap<qint64, AnalyseParam> areas;
    QPoint mouse;
    {
        std::lock_guard<std::mutex> locker(m_parameterMutex);
        areas = m_areas;
        mouse = m_mousePosition;
    }
    const FrameMeasurement result = measureLiveFrame(matrix, width, height, areas, mouse, m_library);
    if (result.hasFrameResult)
        emit sglUpdateFrameMeasure(result.maxT, result.maxP, result.minT, result.minP, result.avgT, result.centreT);
    const QDateTime time = QDateTime::currentDateTime();
    for (const FrameMeasurement::ObjectResult& object : result.objects)
        emit sglUpdateAnalyseMeasure(object.id, object.maxT, object.maxP, object.minT, object.minP, object.avgT, time);
    if (result.hasMouseResult)
        emit sglUpdateMouseMeasure(result.mouseT);
}

void RealTimeVideo::reconnectRealTimeVideo()
{
    if (m_reconnectTries.load() >= kMaxReconnectTries) {
        emit sglReconnectServerFailed();
        return;
    }
    int phase = m_phase.load();
    do {
        if (phase == PhaseReconnecting)
            return;
    } while (!m_phase.compare_exchange_weak(phase, PhaseReconnecting));
    requestReconnectAttempt();
}

void RealTimeVideo::requestReconnectAttempt()
{
    std::lock_guard<std::mutex> lock(m_reconnectMutex);
    if (m_isReconnectCancelled.load())
        return;
    m_isAttemptRequested = true;
    if (!m_reconnectThread.joinable())
        m_reconnectThread = calorix::JoiningThread([this] { reconnectLoop(); });
    m_reconnectCondition.notify_all();
}

void RealTimeVideo::cancelReconnect()
{
    calorix::JoiningThread worker;
    {
        std::lock_guard<std::mutex> lock(m_reconnectMutex);
        m_isReconnectCancelled = true;
        m_isAttemptRequested = false;
        worker = std::move(m_reconnectThread);
        m_reconnectCondition.notify_all();
    }
    wakePauses();
    worker.join();
    m_awaitingAttempt = 0;
    std::lock_guard<std::mutex> lock(m_reconnectMutex);
    m_isReconnectCancelled = false;
}

void RealTimeVideo::reconnectLoop()
{
    calorix::setCurrentThreadName("live reconnect");
    std::unique_lock<std::mutex> lock(m_reconnectMutex);
    while (!m_isReconnectCancelled.load()) {
        if (!m_isAttemptRequested) {
            m_reconnectCondition.wait(lock);
            continue;
        }
        m_isAttemptRequested = false;
        lock.unlock();
        runReconnectAttempt();
        lock.lock();
    }
}

void RealTimeVideo::runReconnectAttempt()
{
    if (!pauseFor(kBeforeReopenPause, m_isReconnectCancelled))
        return;
    // A session that lost a stream has ended itself and taken the camera with it: there is no one to
    // ask for a restart, and the open below tells whether the camera is back.
    if (hasCameraDevice() && !reopenStream()) {
        emit sglReconnectServerFailed();
        return;
    }
    bool hasCloseFailed = false;
    {
        std::lock_guard<std::mutex> lock(m_operationMutex);
        // After a reopen the library may have ended its session itself: -1 is no failure.
        if (!guardLibraryCall("Reconnect closeCamera failed", [&] { m_library.closeCamera(); })) {
            hasCloseFailed = true;
        }
    }
    if (hasCloseFailed) {
        // Opening again could leave a second session nobody owns.
        emit sglReconnectServerFailed();
        return;
    }
    if (!pauseFor(kAfterClosePause, m_isReconnectCancelled))
        return;

    const int attempt = m_attemptNumber.fetch_add(1) + 1;
    m_awaitingAttempt = attempt;
    m_reconnectTries.fetch_add(1);
    // The new session's codes count from zero. The reset goes through the GUI thread's queue, behind
    // every code of the session just closed and ahead of every code of the new one.
    emit sglReopenedSessionBegins();

    int result = -1;
    bool hasOpenThrown = false;
    {
        std::lock_guard<std::mutex> lock(m_operationMutex);
        if (m_isReconnectCancelled.load())
            return;
        if (!guardLibraryCall("Reconnect openY8AndY16Camera failed", [&] {
                result = m_library.openY8AndY16Camera(toLibraryText(m_address).constData(), realTimeStreamCallbacks());
            })) {
            hasOpenThrown = true;
        }
    }
    if (hasOpenThrown) {
        m_awaitingAttempt = 0;
        emit sglReconnectServerFailed();
        return;
    }
    // An open too soon after the reopen may be refused: a failed attempt like any other.
    if (result != LiveResultOk && !m_isReconnectCancelled.load())
        failReopenAttempt(attempt);
}

bool RealTimeVideo::hasCameraDevice()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    bool answer = false;
    guardLibraryCall("GetCameraType failed", [&] { answer = m_library.getCameraType() != nullptr; });
    return answer;
}

void RealTimeVideo::beginReopenedSession()
{
    m_stateCount = 0;
    m_startedSet = 0;
}

void RealTimeVideo::failReopenAttempt(int attempt)
{
    if (attempt == 0)
        return;
    int expected = attempt;
    if (!m_awaitingAttempt.compare_exchange_strong(expected, 0))
        return;
    m_phase = PhaseReopenFailed;
    reconnectRealTimeVideo();
}
