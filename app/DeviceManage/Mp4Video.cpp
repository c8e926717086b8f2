#include "DeviceManage/Mp4Video.h"

#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/PackedPicture.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace mp4video {

constexpr int kPassIntervalMs = 10;
// How long the open waits for the first picture between two looks whether it was given up.
constexpr std::chrono::milliseconds kFirstPictureWait{50};

} // namespace mp4video

OpenableFileKind Mp4Video::fileKind()
{
    return {QStringLiteral("mp4"),
            {QStringLiteral("mp4")},
            QStringLiteral("VIDEO_ANALYSE_RECORD_FILE"),
            OpeningPage::Video};
}

Mp4Video::Mp4Video(QObject* parent)
    : Mp4Video(RecordPlaybackLibrary::production(), calorix::SteadyClock::system(), parent)
{
}

Mp4Video::Mp4Video(RecordPlaybackLibrary& library, calorix::SteadyClock& clock, QObject* parent)
    : RecordedFilePlayer(fileKind(), clock, parent), m_library(library), m_timer(new QTimer(this))
{
    decodrix::Decodrix::globalInit();
    m_timer->setInterval(mp4video::kPassIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &Mp4Video::onProcessMP4Video);
    connect(this, &Mp4Video::sglTimerStopRequested, m_timer, &QTimer::stop, Qt::QueuedConnection);
}

Mp4Video::~Mp4Video()
{
    closeVideo();
}

VideoSource::Features Mp4Video::features() const
{
    Features features;
    features.closesAtEnd = true;
    return features;
}

bool Mp4Video::openFile(const QString& path, std::vector<Emission>& emissions)
{
    decodrix::DecoderSettingsBase settings;
    settings.useHardwareDecoding = false;
    settings.sourceType = "file";
    settings.path = QFile::encodeName(path).toStdString();
    settings.mode = 2;
    settings.openGivesUp = openGiveUp();
    bool isStarted = false;
    m_hasOpenStalled = false;
    const QByteArray failure = "Open mp4 record video failed " + QFile::encodeName(path);
    guardLibraryCall(failure.constData(), [&] {
        decodrix::VideoProperty property;
        {
            // Never with the state lock held: seeks take the two the other way round.
            std::lock_guard<std::mutex> decoderLock(m_decoderMutex);
            if (!m_decoder)
                m_decoder = m_library.createDecoder();
            if (m_decoder && !m_decoder->initDecoder(settings)) {
                m_hasOpenStalled = m_decoder->hasOpenStalled();
                return;
            }
            if (!m_decoder || !m_decoder->start())
                return;
            property = m_decoder->videoProperty();
        }
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_hasShownPicture = false;
        m_frameCount = property.frameCount;
        m_width = property.width;
        m_height = property.height;
        setFrameRate(property.frameRate);
        isStarted = true;
    });
    if (!isStarted) {
        emissions.push_back([this] { emit sglRecordPlayError(); });
        return false;
    }
    if (!hasFirstPicture()) {
        if (!m_hasOpenStalled.load() && !isOpenGivenUp())
            qWarning().noquote() << "mp4 video refused:" << path << "- none of its pictures can be decoded";
        return false;
    }
    emissions.push_back([this] { emit sglRecordPlayOpened(); });
    return true;
}

bool Mp4Video::hasFirstPicture()
{
    // A file cut after its header starts a decoder as well as a whole one: it is open once its first
    // picture is decoded, which stays queued for the first pass.
    for (;;) {
        if (isOpenGivenUp())
            return false;
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        if (!m_decoder)
            return false;
        bool isReady = false;
        decodrix::DecodeState state = decodrix::DecodeState::Error;
        guardLibraryCall("wait for the first mp4 picture failed", [&] {
            isReady = m_decoder->waitForNextFrame(mp4video::kFirstPictureWait);
            state = m_decoder->state();
        });
        if (isReady)
            return true;
        // The decoder's reads end at the stall limit: a disk that stopped answering ends the wait.
        if (state == decodrix::DecodeState::Error || state == decodrix::DecodeState::Ended) {
            m_hasOpenStalled = state == decodrix::DecodeState::Error && m_decoder->hasReadStalled();
            return false;
        }
    }
}

void Mp4Video::closeFile()
{
    stopTimer();
    std::unique_ptr<Mp4Decoder> decoder;
    {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        decoder = std::move(m_decoder);
    }
    if (decoder)
        // Joins the decode thread.
        guardLibraryCall("stop mp4 decoder failed", [&] { decoder->stop(); });
}

void Mp4Video::withDecoder(const char* failure, const std::function<void(Mp4Decoder&)>& command)
{
    std::lock_guard<std::mutex> lock(m_decoderMutex);
    if (m_decoder)
        guardLibraryCall(failure, [&] { command(*m_decoder); });
}

void Mp4Video::stopTimer()
{
    if (QThread::currentThread() == thread())
        m_timer->stop();
    else
        // A timer stops only on its own thread; a tick before then finds no file.
        emit sglTimerStopRequested();
}

void Mp4Video::startPlayback()
{
    if (!m_timer->isActive())
        m_timer->start();
}

void Mp4Video::play()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (!m_isOpen.load() || m_playState.load() != PlayPaused)
        return;
    withDecoder("resume failed", [](Mp4Decoder& decoder) { decoder.resume(); });
    m_playState = PlayPlaying;
}

void Mp4Video::pause()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() != PlayPlaying)
        return;
    withDecoder("pause failed", [](Mp4Decoder& decoder) { decoder.pause(); });
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    m_playState = PlayPaused;
    m_pacingStart = -1;
}

void Mp4Video::previousFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (m_currentFrame > 0 && m_isOpen.load() && m_playState.load() == PlayPaused)
        withDecoder("previous frame failed", [](Mp4Decoder& decoder) { decoder.getLastFrame(); });
}

void Mp4Video::nextFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (m_currentFrame < m_frameCount - 1 && m_isOpen.load() && m_playState.load() == PlayPaused)
        withDecoder("next frame failed", [](Mp4Decoder& decoder) { decoder.getNextFrame(); });
}

void Mp4Video::seekToFrame(qint64 index)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || index < 0)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (index > m_frameCount || !m_isOpen.load())
        return;
    const auto position = int64_t(double(index) / frameRateHeld() * 1000000.0);
    withDecoder("seek failed", [position](Mp4Decoder& decoder) { decoder.seek(position); });
    // The picture the seek delivers is shown as it comes, not a frame interval on.
    m_pacingStart = -1;
}

void Mp4Video::seekToSecond(qint64 seconds)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || seconds < 0)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (!m_isOpen.load() || double(seconds) > double(m_frameCount) / frameRateHeld())
        return;
    withDecoder("seek failed", [seconds](Mp4Decoder& decoder) { decoder.seek(seconds * 1000000); });
    m_pacingStart = -1;
}

void Mp4Video::onProcessMP4Video()
{
    if (m_isOpen.load())
        processMP4Video();
}

void Mp4Video::processMP4Video()
{
    if (!m_isOpen.load())
        return;
    // Asked before the state's mutex is taken, never under it.
    bool isPictureWaiting = true;
    {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        if (m_decoder) {
            const decodrix::DecodeState state = m_decoder->state();
            isPictureWaiting = (state != decodrix::DecodeState::Running && state != decodrix::DecodeState::Paused) ||
                               m_decoder->nextFrameReady();
        }
    }
    bool isStopped = false;
    bool isFinished = false;
    qint64 lastIndex = 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        const int state = m_playState.load();
        // Pacing starts with a picture shown, so one a seek asked for shows as soon as it comes.
        if (state == PlayPlaying && ((m_pacingStart < 0 && !isPictureWaiting) || !isFrameDue(0)))
            return;
        lastIndex = m_frameCount - 1;
        if (state == PlayStopped) {
            m_pacingStart = -1;
            isStopped = true;
        } else if (m_frameCount > 0 && m_hasShownPicture && m_currentFrame >= lastIndex) {
            // Once its last picture has been shown: a file of one picture (one cut after its first)
            // starts at its last. A file that does not tell its frame count ends with the decoder
            // instead.
            m_playState = PlayFinished;
            isFinished = true;
        }
    }
    if (isStopped) {
        emit sglRecordPlayStoped();
        return;
    }
    if (isFinished) {
        emit sglRecordPlayFinish();
        return;
    }

    std::unique_ptr<decodrix::VideoFrame> frame;
    decodrix::DecodeState state = decodrix::DecodeState::Running;
    bool isReadStalled = false;
    {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        if (!m_decoder)
            return;
        state = m_decoder->state();
        if (state != decodrix::DecodeState::Error && state != decodrix::DecodeState::Ended &&
            m_decoder->nextFrameReady())
            frame = m_decoder->nextFrame();
        isReadStalled = state == decodrix::DecodeState::Error && m_decoder->hasReadStalled();
    }
    if (state == decodrix::DecodeState::Error) {
        if (isReadStalled) {
            // Nothing more of the file can be read: no pass looks again. Paused while the page hears
            // of it (on this thread), which closes the file and says why.
            stopTimer();
            pauseAtStall();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_pacingStart = -1;
        }
        // Still playing while the page hears of it, so it closes the file as after a stop.
        emit sglRecordPlayError();
        m_playState = PlayStopped;
        return;
    }
    if (state == decodrix::DecodeState::Ended) {
        m_playState = PlayFinished;
        emit sglRecordPlayFinish();
        return;
    }
    if (!frame)
        return;
    // Rows are the frame's own line size apart.
    const QImage picture =
        packedToRgb32(frame->rgbData(), frame->width(), frame->height(), frame->lineSize(), PackedOrder::Rgb);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_currentFrame = frame->index;
        m_hasShownPicture = true;
    }
    if (picture.isNull())
        return;
    emit sglRecordVideoFrame(picture);
    emit sglCurrentFrameID(int(frame->index));
}
