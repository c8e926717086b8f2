#include "DeviceManage/RealTimeVideo.h"

#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/RealTimeCallbacks.h"
#include "DeviceManage/RealTimeFrame.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/RecordingFiles.h"

#include <QDebug>
#include <QFile>

#include <chrono>
#include <condition_variable>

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

// The suffixes of the files a recording of type writes.
QStringList recordingSuffixes(int type)
{
    QStringList suffixes;
    for (const char* suffix : calorix::recordingfiles::suffixesOf(type))
        suffixes << QString::fromLatin1(suffix);
    return suffixes;
}

// The files a recording of type writes at path, for the log ("REC.mp4 and .irov").
QString recordingFiles(const QString& path, int type)
{
    return path + recordingSuffixes(type).join(QStringLiteral(" and "));
}

// The paths of those files.
QStringList recordingPaths(const QString& path, int type)
{
    QStringList paths;
    for (const QString& suffix : recordingSuffixes(type))
        paths << path + suffix;
    return paths;
}

// What a recording that ended by itself says in the log.
const char* endText(int cause)
{
    switch (cause) {
    case LiveRecordEndDiskSlow:
        return "the disk of its folder did not keep up with the camera";
    case LiveRecordEndDiskSilent:
        return "the disk of its folder stopped answering";
    case LiveRecordEndDiskFull:
        return "the disk of its folder is full";
    default:
        return "a write to its folder failed";
    }
}

// What the files' wait of a stopped recording came to, for the log.
const char* finishText(int finished)
{
    switch (finished) {
    case LiveRecordFileFailed:
        return "its files could not be finished whole";
    case LiveRecordTooShort:
        return "its files hold too little to be played back";
    default:
        return "its files are whole";
    }
}

// How long one wait of the library for the stopped recordings' files lasts before the job looks
// at its call again.
constexpr int kFilesWaitStepMs = 50;

} // namespace

// One start in the room: what its job decided once the library answered, under the recording's
// mutex, so that the window's settling and the job agree on whether the camera records.
struct RealTimeVideo::StartWork {
    bool hasReturned = false;
    bool isStarted = false;
    // The window stopped waiting (Cancel, the stall limit, the program's end): a start that returns
    // after this is undone.
    bool isGivenUp = false;
};

// What the recording shares with its room jobs, which may outlive the source (a job left behind on a
// silent disk): the library, the recording's state and the program's end's finisher.
struct RealTimeVideo::Recording : std::enable_shared_from_this<RealTimeVideo::Recording> {
    explicit Recording(LiveCameraLibrary& cameraLibrary) : library(cameraLibrary) {}

    // One more piece of recording work (a start under way, a recording, files being finished): the
    // first registers the program's end's finisher. Any thread.
    void beginWork(const QString& recordingFiles)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        files = recordingFiles;
        if (openWork++ > 0)
            return;
        const std::weak_ptr<Recording> self = weak_from_this();
        atEnd = std::make_unique<userfileroom::EndFinisher>(
            QStringLiteral("the recording %1").arg(recordingFiles),
            [self] {
                if (const std::shared_ptr<Recording> recording = self.lock())
                    recording->finishAtEnd();
            },
            [self] {
                if (const std::shared_ptr<Recording> recording = self.lock())
                    recording->leaveAtEnd();
            });
    }

    // One less; the last drops the finisher. Any thread.
    void endWork()
    {
        std::unique_ptr<userfileroom::EndFinisher> finisher;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (--openWork == 0)
                finisher = std::move(atEnd);
        }
    }

    // Waits in a room job for the stopped recordings' files, counting every write the library
    // reports as an answer of their disk: what scopeWaitFinished ended with (1 whole, -4 not, -1
    // none stopped), or 0 when the job was given up first. A job that keepsWaiting goes on
    // waiting after it was given up, until the files are finished or abandoned.
    int waitForFiles(RoomCall& call, bool keepsWaiting)
    {
        for (;;) {
            int answer = LiveRecordFileFailed;
            guardLibraryCall("scopeWaitFinished failed", [&] { answer = library.scopeWaitFinished(kFilesWaitStepMs); });
            if (answer == 2)
                call.answered();
            else if (answer != 0)
                return answer;
            if (!keepsWaiting && call.givesUp())
                return 0;
        }
    }

    // The program's end (GUI thread): no frame is recorded from now on; the files are finished in a
    // room job the end waits for while their disk answers.
    void finishAtEnd()
    {
        const QString files = filesNow();
        if (isRecording.exchange(false))
            guardLibraryCall("scopeStopQueued failed", [&] { library.scopeStopQueued(); });
        const std::shared_ptr<Recording> self = shared_from_this();
        RoomJob::start(
            [self, files](RoomCall& call) {
                // A start under way returns first: one left after the end must record nothing.
                {
                    std::unique_lock<std::mutex> lock(self->mutex);
                    while (self->startsUnderWay > 0) {
                        if (call.givesUp())
                            return;
                        self->changed.wait_for(lock, std::chrono::milliseconds(20));
                    }
                }
                if (self->isRecording.exchange(false))
                    guardLibraryCall("scopeStopQueued failed", [&] { self->library.scopeStopQueued(); });
                const int answer = self->waitForFiles(call, false);
                if (answer != 0)
                    qInfo().noquote() << "recording stopped at the program's end:" << files << "-"
                                      << finishText(answer);
            },
            RoomJobKind::UserWork, QStringLiteral("closing the recording %1").arg(files));
    }

    // The end left the files at the stall limit (GUI thread): nothing is written to them any more.
    void leaveAtEnd()
    {
        int left = 0;
        guardLibraryCall("scopeAbandon failed", [&] { left = library.scopeAbandon(); });
        qWarning().noquote() << "the recording" << filesNow()
                             << (left > 0 ? "is left cut short at the end: nothing more is written to it"
                                          : "was left at the end before its files were made");
    }

    QString filesNow()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return files;
    }

    LiveCameraLibrary& library;
    std::atomic<bool> isRecording{false};
    // The number of the latest start, handed to the library with it (under the mutex).
    quint64 number = 0;

    std::mutex mutex;
    std::condition_variable changed;
    int openWork = 0;
    int startsUnderWay = 0;
    QString files;
    std::unique_ptr<userfileroom::EndFinisher> atEnd;
};

RealTimeVideo::RealTimeVideo(QObject* parent)
    : RealTimeVideo(LiveCameraLibrary::production(), calorix::SteadyClock::system(), parent)
{
}

RealTimeVideo::RealTimeVideo(LiveCameraLibrary& library, calorix::SteadyClock& clock, QObject* parent)
    : VideoSource(parent), m_library(library), m_clock(clock), m_recording(std::make_shared<Recording>(library))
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
    connect(frame, &RealTimeFrame::sglRecordingEnded, this, &RealTimeVideo::onRecordingEnded);
}

RealTimeVideo::~RealTimeVideo()
{
    stopRecordingInBackground();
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
    stopRecordingInBackground();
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

CameraControl::RecordingStep RealTimeVideo::startRecordingInRoom(const QString& basePath, RecordFiles files)
{
    auto outcome = std::make_shared<std::atomic<RecordingOutcome>>(RecordingOutcome::Refused);
    if (m_state.load() <= StateOpening || basePath.isEmpty() || m_recording->isRecording.load())
        return {RoomJob::start([](RoomCall&) {}), outcome};
    const int type = int(files);
    const QString names = recordingFiles(basePath, type);
    const std::shared_ptr<Recording> recording = m_recording;
    auto work = std::make_shared<StartWork>();
    recording->beginWork(names);
    {
        const std::lock_guard<std::mutex> lock(recording->mutex);
        ++recording->startsUnderWay;
    }
    RoomJob job = RoomJob::start(
        [recording, work, outcome, basePath, type, names](RoomCall& call) {
            quint64 number = 0;
            {
                const std::lock_guard<std::mutex> lock(recording->mutex);
                number = ++recording->number;
            }
            // The library makes the files here, on the room's thread; a folder whose disk does not
            // answer holds this call alone.
            int answer = -1;
            guardLibraryCall("scopeStartTold failed", [&] {
                answer = recording->library.scopeStartTold(toLibraryText(basePath).constData(),
                                                           realTimeRecordAnalysersCallback, type,
                                                           realTimeRecordEndCallback, recordingContext(number));
            });
            bool isUndone = false;
            {
                const std::lock_guard<std::mutex> lock(recording->mutex);
                work->hasReturned = true;
                *outcome = answer == LiveRecordStarted      ? RecordingOutcome::Done
                           : answer == LiveRecordFileFailed ? RecordingOutcome::FilesFailed
                                                            : RecordingOutcome::Refused;
                if (answer == LiveRecordStarted && (work->isGivenUp || call.givesUp())) {
                    isUndone = true;
                } else if (answer == LiveRecordStarted) {
                    work->isStarted = true;
                    recording->isRecording = true;
                    ++recording->openWork; // the recording's, until its files are finished
                }
                --recording->startsUnderWay;
                recording->changed.notify_all();
            }
            if (isUndone) {
                // The user was told it did not start: it leaves nothing behind.
                guardLibraryCall("scopeStop failed", [&] { recording->library.scopeStop(); });
                for (const QString& path : recordingPaths(basePath, type))
                    QFile::remove(path);
                qInfo().noquote() << "recording" << names << "started after it was given up: stopped and removed";
            }
            recording->endWork();
        },
        RoomJobKind::UserWork, QStringLiteral("the start of the recording %1").arg(names));
    // The window's settling finds its work here.
    m_startWork = work;
    return {std::move(job), outcome};
}

CameraControl::RecordingOutcome RealTimeVideo::settleRecordingStart(const RecordingStep& step, RoomOutcome waited)
{
    const std::shared_ptr<StartWork> work = std::move(m_startWork);
    m_startWork.reset();
    if (waited == RoomOutcome::Done)
        return step.outcome->load();
    if (work) {
        // The job and this agree under the lock: a start that returned first stands.
        const std::lock_guard<std::mutex> lock(m_recording->mutex);
        if (work->isStarted)
            return RecordingOutcome::Done;
        work->isGivenUp = true;
        // A start that was refused says why; one that started after the wait ended was undone.
        if (work->hasReturned && step.outcome->load() != RecordingOutcome::Done)
            return step.outcome->load();
    }
    return waited == RoomOutcome::Stalled || waited == RoomOutcome::CommitStalled ? RecordingOutcome::Stalled
                                                                                  : RecordingOutcome::GivenUp;
}

CameraControl::RecordingStep RealTimeVideo::stopRecordingInRoom()
{
    auto outcome = std::make_shared<std::atomic<RecordingOutcome>>(RecordingOutcome::Done);
    const std::shared_ptr<Recording> recording = m_recording;
    if (!recording->isRecording.exchange(false))
        return {RoomJob::start([](RoomCall&) {}), outcome};
    int answer = -1;
    // No frame is recorded from here on; the library's writers finish the files.
    guardLibraryCall("scopeStopQueued failed", [&] { answer = m_library.scopeStopQueued(); });
    const QString files = recording->filesNow();
    RoomJob job = RoomJob::start(
        [recording, outcome, files](RoomCall& call) {
            // Waits on after its window gave up, so that the end hears of files finished late.
            const int finished = recording->waitForFiles(call, true);
            *outcome = finished == LiveRecordFileFailed ? RecordingOutcome::FilesFailed
                       : finished == LiveRecordTooShort ? RecordingOutcome::TooShort
                                                        : RecordingOutcome::Done;
            if (call.givesUp()) {
                qInfo().noquote() << "recording" << files
                                  << (finished == LiveRecordFileFailed
                                          ? "could not be finished whole after its disk answered again, or was left"
                                          : "finished after its disk answered again");
            }
            recording->endWork();
        },
        RoomJobKind::UserWork, QStringLiteral("the stop of the recording %1").arg(files));
    if (answer != LiveRecordStarted)
        qWarning().noquote() << "recording" << files << "was no longer recorded when it was stopped";
    return {std::move(job), outcome};
}

CameraControl::RecordingOutcome RealTimeVideo::settleRecordingStop(const RecordingStep& step, RoomOutcome waited)
{
    switch (waited) {
    case RoomOutcome::Done:
        return step.outcome->load();
    case RoomOutcome::Stalled:
    case RoomOutcome::CommitStalled: // a recording's job takes no rename step; silent all the same
        return RecordingOutcome::Stalled;
    case RoomOutcome::GivenUp:
    case RoomOutcome::Ended:
        break;
    }
    return RecordingOutcome::GivenUp;
}

void RealTimeVideo::stopRecordingInBackground()
{
    if (m_recording->isRecording.exchange(false))
        finishFilesInBackground();
}

void RealTimeVideo::finishFilesInBackground()
{
    const std::shared_ptr<Recording> recording = m_recording;
    guardLibraryCall("scopeStopQueued failed", [&] { m_library.scopeStopQueued(); });
    const QString files = recording->filesNow();
    RoomJob::start(
        [recording, files](RoomCall& call) {
            const int finished = recording->waitForFiles(call, true);
            qInfo().noquote() << "recording stopped:" << files << "-" << finishText(finished);
            recording->endWork();
        },
        RoomJobKind::UserWork, QStringLiteral("the stop of the recording %1").arg(files));
}

void RealTimeVideo::onRecordingEnded(int cause, quint64 recording)
{
    {
        const std::lock_guard<std::mutex> lock(m_recording->mutex);
        if (recording != m_recording->number)
            return; // a recording before the latest start
    }
    // A stop of the user's that came first tells its own outcome.
    if (!m_recording->isRecording.exchange(false))
        return;
    qWarning().noquote() << "recording" << m_recording->filesNow() << "ended by itself:" << endText(cause)
                         << "- its files get every picture it took once the disk has written them";
    finishFilesInBackground();
    RecordingEnd end = RecordingEnd::WriteFailed;
    switch (cause) {
    case LiveRecordEndDiskSlow:
        end = RecordingEnd::DiskSlow;
        break;
    case LiveRecordEndDiskSilent:
        end = RecordingEnd::DiskSilent;
        break;
    case LiveRecordEndDiskFull:
        end = RecordingEnd::DiskFull;
        break;
    default:
        break;
    }
    emit sglRecordingEnded(int(end));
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
    return m_recording->isRecording.load();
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
    stopRecordingInBackground();
    if (isOpened())
        closeStream();
}

void RealTimeVideo::disconnectCamera()
{
    stopRecordingInBackground();
    if (isOpened()) {
        stopRealTimeVideo();
        closeStream();
    }
}

bool RealTimeVideo::writeScreenshot(const QString& path, const QImage&, const QVector<Analyser_T>& analysers)
{
    return screenshot(path, analysers);
}
