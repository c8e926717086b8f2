#include "DeviceManage/RecordVideo.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/AnalyserRecord.h"
#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/PlaybackTime.h"
#include "DeviceManage/RecordedVideoValues.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstring>

namespace recordvideo {

constexpr int kPassIntervalMs = 10;

} // namespace recordvideo

RecordVideo::RecordVideo(QObject* parent)
    : RecordVideo(RecordPlaybackLibrary::production(), calorix::SteadyClock::system(), parent)
{
}

RecordVideo::RecordVideo(RecordPlaybackLibrary& library, calorix::SteadyClock& clock, QObject* parent)
    : VideoSource(parent), m_library(library), m_clock(clock), m_mp4Timer(new QTimer(this)), m_recordThread(clock)
{
    decodrix::Decodrix::globalInit();
    registerAnalyseParamMetaType();
    m_mp4Timer->setInterval(recordvideo::kPassIntervalMs);
    connect(m_mp4Timer, &QTimer::timeout, this, &RecordVideo::onProcessMP4Video);
    // Automatic: the signal comes from the page's worker, the slot runs on the GUI thread.
    connect(this, &RecordVideo::sglRecordPlayOpened, this, &RecordVideo::onRecordPlayOpened);
}

RecordVideo::~RecordVideo()
{
    closeVideo();
}

bool RecordVideo::openVideo(const QString& path)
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

bool RecordVideo::openLocked(const QString& path, std::vector<Emission>& emissions)
{
    // A file left open (paused or finished) would keep its thread, timer or decoder.
    if (m_kind.load() != KindNone)
        closeLocked();
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_path = path;
    }
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_playState = PlayStopped;
        return false;
    }
    int kind = KindNone;
    if (hasSuffix(path, "mp4"))
        kind = KindMp4;
    else if (hasSuffix(path, "irov"))
        kind = KindRecord;
    m_kind = kind;
    m_openedKind = kind;
    if (kind == KindNone) {
        m_playState = PlayStopped;
        return false;
    }
    m_pass.markChanged(VideoFramePass::InputAll);
    const bool isOpened = kind == KindMp4 ? openMP4Video(path, emissions) : openIROVVideo(path, emissions);
    if (!isOpened)
        closeLocked();
    return isOpened;
}

bool RecordVideo::openMP4Video(const QString& path, std::vector<Emission>& emissions)
{
    decodrix::DecoderSettingsBase settings;
    settings.useHardwareDecoding = false;
    settings.sourceType = "file";
    settings.path = QFile::encodeName(path).toStdString();
    settings.mode = 2;
    bool isStarted = false;
    const QByteArray failure = "Open mp4 record video failed " + QFile::encodeName(path);
    guardLibraryCall(failure.constData(), [&] {
        decodrix::VideoProperty property;
        {
            // Never with the state lock held: seeks take the two the other way round.
            std::lock_guard<std::mutex> decoderLock(m_decoderMutex);
            if (!m_decoder)
                m_decoder = m_library.createDecoder();
            if (!m_decoder || !m_decoder->initDecoder(settings) || !m_decoder->start())
                return;
            property = m_decoder->videoProperty();
        }
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_frameCount = property.frameCount;
        m_frameRate = usableFrameRate(property.frameRate);
        m_width = property.width;
        m_height = property.height;
        updateFrameInterval();
        isStarted = true;
    });
    if (!isStarted) {
        m_playState = PlayStopped;
        emissions.push_back([this] { emit sglRecordPlayError(); });
        return false;
    }
    emissions.push_back([this] { emit sglRecordPlayOpened(); });
    return true;
}

bool RecordVideo::openIROVVideo(const QString& path, std::vector<Emission>& emissions)
{
    bool isOpened = false;
    const bool isCalled = guardLibraryCall("openRecord failed", [&] {
        // The library refuses what is no raw record, and keeps one record for the whole program.
        if (m_library.openRecord(QFile::encodeName(path).constData()) < FileResultOk)
            return;
        isOpened = true;
        readRecordHeader(emissions);
    });
    if (!isOpened || !isCalled) {
        emissions.clear();
        return false;
    }
    emissions.push_back([this] { emit sglRecordPlayOpened(); });
    return true;
}

void RecordVideo::readRecordHeader(std::vector<Emission>& emissions)
{
    RecordHeaderInfo header{};
    m_library.getRecordHeaderInfo(&header);
    RecordFrameParamData parameters{};
    m_library.getRecordCurrFrameParamData(&parameters);

    const QString deviceName = QString::fromLocal8Bit(header.model, int(::strnlen(header.model, sizeof header.model)));
    const int paletteType = LoadPaletteData::getPaletteType(deviceName);
    const QString time = captureTimeText(header.startTime);
    const QString pixel = QStringLiteral("%1*%2").arg(header.width).arg(header.height);
    m_settings.update([&](VideoSourceSettings::Values& values) {
        values.useCustomPalette = false;
        values.paletteType = paletteType;
        // The record's own palette, emissivity and distance replace the user's.
        values.videoPaletteIndex = header.paletteIndex;
        values.selectedPaletteIndex = -1;
        values.videoEmissivity = parameters.emissivity;
        values.isEmissivityOverridden = false;
        values.videoDistance = parameters.distance;
        values.isDistanceOverridden = false;
    });
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_frameCount = header.frameCount;
        m_frameRate = usableFrameRate(double(header.frameRate));
        m_width = header.width;
        m_height = header.height;
        m_highest = header.rangeUpper;
        m_lowest = header.rangeLower;
        updateFrameInterval();
        m_reflected = parameters.reflectedTemperature;
        m_humidity = parameters.humidity;
        m_atmospheric = parameters.atmosphericTransmittance;
        m_optical = parameters.opticalTransmittance;
    }
    const int paletteIndex = header.paletteIndex;
    const int highest = header.rangeUpper;
    const int lowest = header.rangeLower;
    emissions.push_back([=] { emit sglVideoPaletteInfo(paletteType, paletteIndex); });
    emissions.push_back([=] { emit sglVideoAttributeParam(deviceName, time, pixel, highest, lowest); });
    emissions.push_back([=] {
        emit sglVideoInfraredParam(parameters.distance, parameters.emissivity, parameters.humidity,
                                   parameters.reflectedTemperature, parameters.atmosphericTransmittance,
                                   parameters.opticalTransmittance);
    });
}

void RecordVideo::closeVideo()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    closeLocked();
}

void RecordVideo::closeLocked()
{
    // A tick or pass from now on finds no file.
    const int kind = m_kind.exchange(KindNone);
    if (kind == KindMp4)
        closeMP4Video();
    else if (kind == KindRecord)
        closeIROVVideo();
    m_playState = PlayStopped;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_frameCount = 0;
    m_frameRate = 1.0;
    m_width = 0;
    m_height = 0;
    m_pacingStart = -1;
    m_tick = -1;
    m_frameInterval = 40;
    m_speed = 1.0f;
    m_currentFrame = 0;
}

void RecordVideo::closeMP4Video()
{
    stopMp4Timer();
    std::unique_ptr<Mp4Decoder> decoder;
    {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        decoder = std::move(m_decoder);
    }
    if (decoder)
        // Joins the decode thread.
        guardLibraryCall("stop mp4 decoder failed", [&] { decoder->stop(); });
}

void RecordVideo::closeIROVVideo()
{
    m_recordThread.stop();
    m_loadedFrame = -1;
    guardLibraryCall("closeRecord failed", [this] { m_library.closeRecord(); });
    m_settings.update([](VideoSourceSettings::Values& values) {
        values.videoEmissivity = 0;
        values.isEmissivityOverridden = false;
        values.videoDistance = 0;
        values.isDistanceOverridden = false;
        values.videoPaletteIndex = 0;
        values.selectedPaletteIndex = -1;
        values.paletteType = 0;
    });
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_reflected = 0;
    m_highest = 0;
    m_lowest = 0;
}

void RecordVideo::withDecoder(const char* failure, const std::function<void(Mp4Decoder&)>& command)
{
    std::lock_guard<std::mutex> lock(m_decoderMutex);
    if (m_decoder)
        guardLibraryCall(failure, [&] { command(*m_decoder); });
}

void RecordVideo::stopMp4Timer()
{
    if (QThread::currentThread() == thread())
        m_mp4Timer->stop();
    else
        // A timer stops only on its own thread; a tick before then finds no file.
        QMetaObject::invokeMethod(m_mp4Timer, "stop", Qt::QueuedConnection);
}

void RecordVideo::onRecordPlayOpened()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    m_playState = PlayPlaying;
    m_pass.markChanged(VideoFramePass::InputDisplay);
    switch (m_kind.load()) {
    case KindRecord:
        m_recordThread.start([this] { onProcessIROVVideo(); });
        break;
    case KindMp4:
        if (!m_mp4Timer->isActive())
            m_mp4Timer->start();
        break;
    default:
        m_playState = PlayStopped;
        break;
    }
}

void RecordVideo::play()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int kind = m_kind.load();
    const int state = m_playState.load();
    if (kind == KindMp4 && state == PlayPaused) {
        withDecoder("resume failed", [](Mp4Decoder& decoder) { decoder.resume(); });
        m_playState = PlayPlaying;
    } else if (kind == KindRecord && (state == PlayPaused || state == PlayFinished)) {
        std::lock_guard<std::mutex> stateLock(m_stateMutex);
        if (state == PlayFinished) {
            if (m_currentFrame >= m_frameCount)
                m_currentFrame = 0;
            m_pacingStart = -1;
        }
        m_playState = PlayPlaying;
    } else {
        return;
    }
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void RecordVideo::pause()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() != PlayPlaying)
        return;
    if (m_kind.load() == KindMp4)
        withDecoder("pause failed", [](Mp4Decoder& decoder) { decoder.pause(); });
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    m_playState = PlayPaused;
    m_pacingStart = -1;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void RecordVideo::previousFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (m_currentFrame <= 0)
        return;
    if (m_kind.load() == KindMp4 && state == PlayPaused)
        withDecoder("previous frame failed", [](Mp4Decoder& decoder) { decoder.getLastFrame(); });
    else if (m_kind.load() == KindRecord && (state == PlayPaused || state == PlayFinished)) {
        --m_currentFrame;
    }
}

void RecordVideo::nextFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (m_currentFrame >= m_frameCount - 1)
        return;
    if (m_kind.load() == KindMp4 && state == PlayPaused)
        withDecoder("next frame failed", [](Mp4Decoder& decoder) { decoder.getNextFrame(); });
    else if (m_kind.load() == KindRecord && (state == PlayPaused || state == PlayFinished)) {
        ++m_currentFrame;
    }
}

void RecordVideo::seekToFrame(qint64 index)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || index < 0)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (index > m_frameCount)
        return;
    if (m_kind.load() == KindMp4) {
        const auto position = int64_t(double(index) / m_frameRate * 1000000.0);
        withDecoder("seek failed", [position](Mp4Decoder& decoder) { decoder.seek(position); });
    } else if (m_kind.load() == KindRecord) {
        m_currentFrame = index;
    }
}

void RecordVideo::seekToSecond(qint64 seconds)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || seconds < 0)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (m_kind.load() == KindMp4) {
        if (double(seconds) > double(m_frameCount) / m_frameRate)
            return;
        withDecoder("seek failed", [seconds](Mp4Decoder& decoder) { decoder.seek(seconds * 1000000); });
    } else if (m_kind.load() == KindRecord) {
        if (double(seconds) * m_frameRate > double(m_frameCount))
            return;
        m_currentFrame = qint64(double(seconds) * m_frameRate);
    }
}

void RecordVideo::setSpeed(float rate)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    // A rate of 0 would make the interval infinite.
    if (m_kind.load() == KindNone || !std::isfinite(rate) || rate <= 0.0f)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (rate == m_speed)
        return;
    m_pacingStart = -1;
    m_speed = rate;
    updateFrameInterval();
}

qint64 RecordVideo::frameCount() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frameCount;
}

double RecordVideo::frameRate() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frameRate;
}

qint64 RecordVideo::currentFrame() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_currentFrame;
}

int RecordVideo::frameInterval() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frameInterval;
}

void RecordVideo::updateFrameInterval()
{
    m_frameInterval = int(1000.0 / m_frameRate / double(m_speed));
}

void RecordVideo::onUpdateMousePosition(QPoint pos)
{
    m_pass.setMousePosition(pos);
}

void RecordVideo::onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam)
{
    m_pass.setAreas(analyseParam);
}

bool RecordVideo::screenshot(const QString& path, const QVector<Analyser_T>& analysers)
{
    if (path.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_operationMutex);
    RecordJpgExportInfo info{};
    const VideoSourceSettings::Values values = m_settings.values();
    info.paletteIndex = values.paletteIndex();
    info.manualRange = values.isAutoMapping ? 0 : 1;
    if (!values.isAutoMapping) {
        info.rangeUpper = int(values.mappingHigh * 10.0f);
        info.rangeLower = int(values.mappingLow * 10.0f);
    }
    info.emissivity = values.emissivity();
    const FileAnalyserList records(analysers);
    bool isWritten = false;
    guardLibraryCall("screenshot failed", [&] {
        isWritten = m_library.getRecordCurrFrameJPGData(QFile::encodeName(path).constData(), &info, records.records(),
                                                        records.count()) == FileResultOk;
    });
    return isWritten;
}

bool RecordVideo::writeScreenshot(const QString& path, const QImage&, const QVector<Analyser_T>& analysers)
{
    return screenshot(path, analysers);
}

VideoSource::Features RecordVideo::features() const
{
    Features features;
    const int kind = m_openedKind.load();
    features.hasTemperatures = kind == KindRecord;
    features.hasFileSettings = kind == KindRecord;
    features.closesAtEnd = kind == KindMp4;
    return features;
}

void RecordVideo::close()
{
    if (m_playState.load() != PlayStopped)
        closeVideo();
}

qint64 RecordVideo::lastPosition() const
{
    return qMax<qint64>(frameCount() - 1, 0);
}

QTime RecordVideo::totalTime() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return videoplayback::recordPlayTime(m_frameCount, m_frameRate);
}

QTime RecordVideo::playTime(qint64 position, qint64) const
{
    return videoplayback::recordPlayTime(position, frameRate());
}
