#include "DeviceManage/RealTimeVideo.h"

#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/RealTimeCallbacks.h"
#include "DeviceManage/RealTimeFrame.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"

#include <QDebug>

namespace {

// The bits of the four start codes: raw acquisition (7), raw processing (10), visual reception (1)
// and visual decoding (4).
constexpr int kAllStarted = 0x1010101;

int startBit(int code)
{
    switch (code) {
    case LiveStateRawStarted:
        return 0x1;
    case LiveStateRawProcessingStarted:
        return 0x100;
    case LiveStateVisualStarted:
        return 0x10000;
    case LiveStateDecodingStarted:
        return 0x1000000;
    default:
        return 0;
    }
}

} // namespace

RealTimeVideo::RealTimeVideo(QObject* parent)
    : RealTimeVideo(LiveCameraLibrary::production(), calorix::SteadyClock::system(), parent)
{
}

RealTimeVideo::RealTimeVideo(LiveCameraLibrary& library, calorix::SteadyClock& clock, QObject* parent)
    : VideoSource(parent), m_library(library), m_clock(clock)
{
    registerBufferPacketMetaType();
    // Queued, so everyone hears of the confirmation before the connected state it leads to.
    connect(this, &RealTimeVideo::sglRealTimeVideoOpened, this, &RealTimeVideo::onRealTimeVideoOpened,
            Qt::QueuedConnection);
    connect(this, &RealTimeVideo::sglRealTimeVideoFailed, this, &RealTimeVideo::onRealTimeVideoFailed);
    connect(this, &RealTimeVideo::sglReconnectServerFailed, this, &RealTimeVideo::onReconnectServerFailed);
    connect(this, &RealTimeVideo::sglReopenedSessionBegins, this, &RealTimeVideo::beginReopenedSession,
            Qt::QueuedConnection);
    // Direct: the source's picture goes out where the camera's does.
    connect(this, &RealTimeVideo::sglRealTimeVideoFrame, this, &VideoSource::sglRecordVideoFrame, Qt::DirectConnection);
    RealTimeFrame* frame = RealTimeFrame::instance();
    connect(frame, &RealTimeFrame::sglRealTimeVideoState, this, &RealTimeVideo::onRealTimeVideoState);
    connect(frame, &RealTimeFrame::sglRealTimeVideoFrame, this, &RealTimeVideo::onRealTimeVideoFrame);
    connect(frame, &RealTimeFrame::sglUpdateTemerMatrix, this, &RealTimeVideo::onUpdateTemerMatrix);
    connect(frame, &RealTimeFrame::sglVideoInfraredParam, this, &RealTimeVideo::onVideoInfraredParam);
    connect(frame, &RealTimeFrame::sglVideoAttributeParam, this, &RealTimeVideo::onVideoAttributeParam);
    connect(frame, &RealTimeFrame::sglWriteAnalysersToJPG, this, &RealTimeVideo::sglWriteAnalysersToJPG);
    connect(frame, &RealTimeFrame::sglScreenshotFailed, this, &RealTimeVideo::sglScreenshotFailed);
}

RealTimeVideo::~RealTimeVideo()
{
    stopRecord();
    stopRealTimeVideoMeasure();
    cancelReconnect();
    // The library keeps its one camera for the process: leave nothing open behind.
    closeStream();
}

bool RealTimeVideo::openStream(const QString& address)
{
    if (address.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    // A second open would make the library refuse and leave the open camera without an owner.
    if (m_state.load() >= StateOpening)
        return false;
    m_address = address;
    // Codes may arrive before the library returns: be ready for them first.
    m_stateCount = 0;
    m_startedSet = 0;
    m_reconnectTries = 0;
    m_awaitingAttempt = 0;
    m_state = StateOpening;
    m_phase = PhaseOpening;
    int result = -1;
    guardLibraryCall("openY8AndY16Camera failed", [&] {
        result = m_library.openY8AndY16Camera(toLibraryText(address).constData(), realTimeStreamCallbacks());
    });
    if (result != LiveResultOk) {
        m_state = StateClosed;
        m_phase = PhaseIdle;
        return false;
    }
    return true;
}

void RealTimeVideo::closeStream()
{
    cancelReconnect();
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_state.load() < StateOpening)
        return;
    m_state = StateClosed;
    m_phase = PhaseIdle;
    guardLibraryCall("closeCamera failed", [&] { m_library.closeCamera(); });
    // The one place a connection ends, whoever ends it; the address is kept until then.
    qInfo().noquote() << "camera connection to" << m_address << "closed";
    m_address.clear();
}

void RealTimeVideo::stopRealTimeVideo()
{
    stopRecord();
    stopRealTimeVideoMeasure();
    cancelReconnect();
    if (m_state.load() < StateOpening)
        return;
    m_stateCount = 0;
    m_startedSet = 0;
    m_reconnectTries = 0;
    m_awaitingAttempt = 0;
    {
        std::lock_guard<std::mutex> lock(m_matrixMutex);
        m_matrixWidth = 0;
        m_matrixHeight = 0;
        m_matrix = BufferPacket();
    }
    std::lock_guard<std::mutex> locker(m_parameterMutex);
    m_mousePosition = QPoint();
    m_areas.clear();
}

bool RealTimeVideo::reopenStream()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    bool answer = false;
    guardLibraryCall("ReopenServer failed", [&] { answer = m_library.reopenServer(); });
    return answer;
}

QString RealTimeVideo::getDeviceName()
{
    if (m_state.load() < StateOpening)
        return QString();
    constexpr int kTries = 3;
    QString name;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        {
            std::lock_guard<std::mutex> lock(m_operationMutex);
            // The text is the library's until its next open, which the lock keeps away.
            if (!guardLibraryCall("GetCameraType failed", [&] { name = fromLibraryText(m_library.getCameraType()); })) {
                return name;
            }
        }
        if (!name.isEmpty())
            break;
        if (attempt + 1 < kTries)
            m_clock.sleepFor(std::chrono::milliseconds(500));
    }
    return name;
}

bool RealTimeVideo::supportNewProtocol()
{
    if (m_state.load() < StateOpening)
        return false;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    bool answer = false;
    guardLibraryCall("GetWhetherSupportNewProtocol failed", [&] { answer = m_library.getWhetherSupportNewProtocol(); });
    return answer;
}

void RealTimeVideo::setFocusOperate(int operate)
{
    if (m_state.load() < StateOpening || operate < 0 || operate > 3)
        return;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    guardLibraryCall("SetFocusing failed", [&] { m_library.setFocusing(operate); });
}

void RealTimeVideo::setCompensateType(int type)
{
    if (m_state.load() < StateOpening || (type != 0 && type != 1))
        return;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    guardLibraryCall("Shutter failed", [&] { m_library.shutter(type); });
}

bool RealTimeVideo::startRecord(const QString& path, int type)
{
    if (m_state.load() <= StateOpening || path.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    int result = -1;
    guardLibraryCall("scopeStart failed", [&] {
        result = m_library.scopeStart(toLibraryText(path).constData(), realTimeRecordAnalysersCallback, type);
    });
    if (result != LiveRecordStarted)
        return false;
    m_isRecording = true;
    // A close of the program while recording finishes the files before the end leaves anything
    // behind, as the user's stop does.
    const QString files = recordingFiles(path, type);
    m_recordingAtEnd = std::make_unique<userfileroom::EndFinisher>(QStringLiteral("the recording %1").arg(files),
                                                                   [this, files] { finishRecordingAtEnd(files); });
    return true;
}

QString RealTimeVideo::recordingFiles(const QString& path, int type)
{
    switch (type) {
    case 1:
        return path + QStringLiteral(".mp4");
    case 2:
        return path + QStringLiteral(".irov");
    default:
        return path + QStringLiteral(".mp4 and .irov");
    }
}

void RealTimeVideo::finishRecordingAtEnd(const QString& files)
{
    // The library writes the frame count and the closing index on the calling thread, and waits for
    // its stream threads' writes: on a room thread, so that a recording folder that stopped answering
    // holds the end only until the stall limit, and the end says it was left unfinished.
    RoomJob::start(
        [this, files](RoomCall&) {
            const std::optional<bool> isWhole = finishRecording();
            if (isWhole)
                qInfo().noquote() << "recording stopped at the program's end:" << files
                                  << (*isWhole ? "- its files are whole" : "- its files could not be finished whole");
        },
        RoomJobKind::UserWork, QStringLiteral("closing the recording %1").arg(files));
}

bool RealTimeVideo::stopRecord()
{
    return finishRecording().value_or(false);
}

std::optional<bool> RealTimeVideo::finishRecording()
{
    if (!m_isRecording.exchange(false))
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    // LiveRecordFileFailed: a write failed and the files end at their last whole frame.
    bool answer = false;
    guardLibraryCall("scopeStop failed", [&] { answer = m_library.scopeStop() == LiveResultOk; });
    m_recordingAtEnd.reset();
    return answer;
}

bool RealTimeVideo::screenshot(const QString& path, const QVector<Analyser_T>& analysers)
{
    if (m_state.load() <= StateOpening || path.isEmpty())
        return false;
    RealTimeFrame::instance()->setAnalysers(analysers);
    std::lock_guard<std::mutex> lock(m_operationMutex);
    bool answer = false;
    guardLibraryCall("slap failed", [&] {
        answer = m_library.slap(toLibraryText(path).constData(), realTimeScreenshotCallback) == LiveSnapshotQueued;
    });
    return answer;
}

bool RealTimeVideo::isOpened() const
{
    return m_state.load() >= StateOpening;
}

bool RealTimeVideo::isRecording() const
{
    return m_isRecording.load();
}

void RealTimeVideo::onRealTimeVideoOpened()
{
    if (m_state.load() <= StateOpening)
        return;
    startRealTimeVideoMeasure();
    emit sglVideoConnectedState(true);
}

void RealTimeVideo::onRealTimeVideoFailed()
{
    if (m_state.load() < StateOpening)
        return;
    guardLibraryCall("onRealTimeVideoFailed failed", [&] {
        stopRealTimeVideo();
        closeStream();
        emit sglVideoConnectedState(false);
    });
}

void RealTimeVideo::onReconnectServerFailed()
{
    if (m_state.load() < StateOpening)
        return;
    guardLibraryCall("onReconnectServerFailed failed", [&] {
        stopRealTimeVideo();
        closeStream();
        emit sglVideoReconnectFailed();
    });
}

void RealTimeVideo::onRealTimeVideoState(int state)
{
    if (m_state.load() < StateOpening)
        return;
    const int count = m_stateCount.fetch_add(1) + 1;
    const int bit = startBit(state);
    int startedSet = 0;
    if (bit != 0) {
        startedSet = m_startedSet.fetch_or(bit) | bit;
    } else {
        m_startedSet = 0;
    }
    const int phase = m_phase.load();
    if (count < 4) {
        if (startedSet != 0)
            return;
        if (phase == PhaseOpening)
            emit sglRealTimeVideoFailed();
        else if (phase == PhaseReconnecting)
            failReopenAttempt(m_awaitingAttempt.load());
    } else if (count == 4) {
        if (startedSet == kAllStarted) {
            if (phase == PhaseOpening) {
                m_state = StateStreaming;
                m_phase = PhaseOpen;
            } else if (phase == PhaseReconnecting) {
                m_awaitingAttempt = 0;
                m_phase = PhaseReconnected;
                m_reconnectTries = 0;
            }
            emit sglRealTimeVideoOpened();
        } else if (m_state.load() == StateOpening && phase == PhaseOpening) {
            emit sglRealTimeVideoFailed();
        } else if (phase == PhaseReconnecting) {
            // A reopened stream that cannot be confirmed any more would otherwise wait for ever.
            failReopenAttempt(m_awaitingAttempt.load());
        }
    } else if (startedSet == 0) {
        reconnectRealTimeVideo();
    }
}

void RealTimeVideo::onRealTimeVideoFrame(QImage image)
{
    if (m_state.load() <= StateOpening || image.isNull())
        return;
    int width = 0;
    int height = 0;
    {
        std::lock_guard<std::mutex> lock(m_matrixMutex);
        width = m_matrixWidth;
        height = m_matrixHeight;
    }
    if (width > 0 && height > 0 && width == image.width() && height == image.height())
        emit sglRealTimeVideoFrame(image);
}

void RealTimeVideo::onUpdateTemerMatrix(QVariant matrix, int width, int height)
{
    // Taken before anything else: it ends the hand-over the thread sanitizer is told of, also for a
    // frame that arrives once the stream is closing and is dropped.
    const BufferPacket packet = BufferPacket::fromHandOver(matrix);
    if (m_state.load() <= StateOpening)
        return;
    {
        std::lock_guard<std::mutex> lock(m_matrixMutex);
        m_matrixWidth = width;
        m_matrixHeight = height;
        m_matrix = packet;
    }
    m_matrixReady.notify();
}

void RealTimeVideo::onVideoAttributeParam(QString pixel, int maxT, int minT)
{
    if (m_state.load() <= StateOpening)
        return;
    emit sglVideoAttributeParam(QString(), QString(), pixel, maxT, minT);
}

void RealTimeVideo::onVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric,
                                         int optical)
{
    if (m_state.load() <= StateOpening)
        return;
    emit sglVideoInfraredParam(distance, emiss, humidity, reflectT, atmospheric, optical);
}

void RealTimeVideo::onUpdateMousePosition(QPoint pos)
{
    std::lock_guard<std::mutex> locker(m_parameterMutex);
    m_mousePosition = pos;
}

void RealTimeVideo::onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam)
{
    QMap<qint64, AnalyseParam> areas;
    for (auto item = analyseParam.cbegin(); item != analyseParam.cend(); ++item)
        areas.insert(item.key(), item.value().value<AnalyseParam>());
    std::lock_guard<std::mutex> locker(m_parameterMutex);
    m_areas.swap(areas);
}

VideoSource::Features RealTimeVideo::features() const
{
    Features features;
    features.isCamera = true;
    features.hasTemperatures = true;
    return features;
}

void RealTimeVideo::close()
{
    if (isRecording())
        stopRecord();
    if (isOpened())
        closeStream();
}

void RealTimeVideo::disconnectCamera()
{
    if (isRecording())
        stopRecord();
    if (isOpened()) {
        stopRealTimeVideo();
        closeStream();
    }
}

bool RealTimeVideo::writeScreenshot(const QString& path, const QImage&, const QVector<Analyser_T>& analysers)
{
    return screenshot(path, analysers);
}
