/*
 * Plays raw records through the measurement library: opening hands the record's header to the
 * settings and to signals, and play, pause, step and seek only change a play state and a current
 * frame. The record thread, which startPlayback sets going, picks these up in its next pass and
 * loads the frame there. m_operationMutex keeps the control calls apart, m_stateMutex guards what
 * they share with the passes, and where both are needed the operation lock is taken first.
 */
#include "DeviceManage/RecordVideo.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/AnalyserRecord.h"
#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/RecordedVideoValues.h"

#include <QFile>

#include <cstring>

OpenableFileKind RecordVideo::fileKind()
{
    return {QStringLiteral("raw-record"),
            {QStringLiteral("irov")},
            QStringLiteral("VIDEO_ANALYSE_RECORD_FILE"),
            OpeningPage::Video};
}

RecordVideo::RecordVideo(QObject* parent)
    : RecordVideo(RecordPlaybackLibrary::production(), calorix::SteadyClock::system(), parent)
{
}

RecordVideo::RecordVideo(RecordPlaybackLibrary& library, calorix::SteadyClock& clock, QObject* parent)
    : RecordedFilePlayer(fileKind(), clock, parent), m_library(library), m_recordThread(clock)
{
}

// Closes here because closeVideo reaches closeFile through a virtual call, which in the base
// destructor would no longer arrive at this class.
RecordVideo::~RecordVideo()
{
    closeVideo();
}

VideoSource::Features RecordVideo::features() const
{
    Features features;
    features.hasTemperatures = true;
    features.hasFileSettings = true;
    return features;
}

// Runs under m_operationMutex with m_isOpen already set, so it emits nothing itself: openVideo
// runs the gathered emissions once the lock is free. After a false return openLocked closes again,
// which also releases a record whose header could not be read.
bool RecordVideo::openFile(const QString& path, std::vector<Emission>& emissions)
{
    m_pass.markChanged(VideoFramePass::InputAll);
    bool isOpened = false;
    // Cleared for each open, so a stall of an earlier file is not reported for this one.
    m_hasOpenStalled = false;
    m_isOpening = true;
    const bool isCalled = guardLibraryCall("openRecord failed", [&] {
        // The library refuses what is no raw record, and keeps one record for the whole program.
        // Its reads of the file end at the stall limit or when the open is given up.
        const int result = m_library.openRecordCancellable(QFile::encodeName(path).constData(),
                                                           &RecordVideo::recordReadGivenUpCallback, this);
        if (result < FileResultOk) {
            m_hasOpenStalled = result == RecordOpenUnanswered;
            return;
        }
        isOpened = true;
        readRecordHeader(emissions);
    });
    // From here on a waiting read ends early only for a close, no longer because the open was
    // given up.
    m_isOpening = false;
    // isOpened can be true although the guarded call failed, when reading the header threw.
    // Signals already gathered from that header must then not go out.
    if (!isOpened || !isCalled) {
        emissions.clear();
        return false;
    }
    // Queued last, so the palette and attribute signals leave before the one that starts playback.
    emissions.push_back([this] { emit sglRecordPlayOpened(); });
    return true;
}

void RecordVideo::readRecordHeader(std::vector<Emission>& emissions)
{
    // Both structures start zeroed because the results of the two calls are not checked: a field
    // the library leaves alone reads as 0.
    RecordHeaderInfo header{};
    m_library.getRecordHeaderInfo(&header);
    RecordFrameParamData parameters{};
    m_library.getRecordCurrFrameParamData(&parameters);

    // The length is bounded by the array, so a model name that fills it without a terminating zero
    // is not read past its end.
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
        // Frame count, size and rate change under one lock, as setFrameRate expects its caller to
        // hold it and passes and getters read these values from other threads.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_frameCount = header.frameCount;
        m_width = header.width;
        m_height = header.height;
        setFrameRate(double(header.frameRate));
    }
    const int paletteIndex = header.paletteIndex;
    const int highest = header.rangeUpper;
    const int lowest = header.rangeLower;
    // The lambdas run after this method has returned, so they capture copies and no references to
    // the local structures.
    emissions.push_back([=] { emit sglVideoPaletteInfo(paletteType, paletteIndex); });
    emissions.push_back([=] { emit sglVideoAttributeParam(deviceName, time, pixel, highest, lowest); });
    emissions.push_back([=] {
        emit sglVideoInfraredParam(parameters.distance, parameters.emissivity, parameters.humidity,
                                   parameters.reflectedTemperature, parameters.atmosphericTransmittance,
                                   parameters.opticalTransmittance);
    });
}

// Nonzero tells the library to give the read up. A close counts at any time, a given-up open only
// while m_isOpening is set.
int RecordVideo::recordReadGivenUpCallback(void* user)
{
    const auto* player = static_cast<const RecordVideo*>(user);
    return player->m_isClosing.load() || (player->m_isOpening.load() && player->isOpenGivenUp()) ? 1 : 0;
}

void RecordVideo::closeFile()
{
    // A frame load waiting on a disk that stopped answering gives up: the close does not wait it out.
    m_isClosing = true;
    // The thread stops before closeRecord because its passes read from the record. Only then may
    // m_loadedFrame be touched here; -1 matches no frame, so the next record's frame 0 is loaded
    // rather than taken as present.
    m_recordThread.stop();
    m_loadedFrame = -1;
    guardLibraryCall("closeRecord failed", [this] { m_library.closeRecord(); });
    m_isClosing = false;
    m_settings.update([](VideoSourceSettings::Values& values) {
        values.videoEmissivity = 0;
        values.isEmissivityOverridden = false;
        values.videoDistance = 0;
        values.isDistanceOverridden = false;
        values.videoPaletteIndex = 0;
        values.selectedPaletteIndex = -1;
        values.paletteType = 0;
    });
}

void RecordVideo::startPlayback()
{
    m_pass.markChanged(VideoFramePass::InputDisplay);
    m_recordThread.start([this] { onProcessIROVVideo(); });
}

// Pausing has already cleared the pacing, so only a finished record clears it here. With 100
// frames, a record finished at position 100 starts again at 0, while one moved back to 40 after
// finishing plays on from 40.
void RecordVideo::play()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    if (!m_isOpen.load() || (state != PlayPaused && state != PlayFinished))
        return;
    {
        std::lock_guard<std::mutex> stateLock(m_stateMutex);
        if (state == PlayFinished) {
            if (m_currentFrame >= m_frameCount)
                m_currentFrame = 0;
            m_pacingStart = -1;
        }
        m_playState = PlayPlaying;
    }
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void RecordVideo::pause()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() != PlayPlaying)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    m_playState = PlayPaused;
    // Restarts the schedule at the next play. Kept, a pause of 10 s at 40 ms a frame would leave
    // about 250 ticks overdue, and the frames would rush by until they were made up.
    m_pacingStart = -1;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

// Moves only the index; the record thread shows the frame in its next pass, which does not wait
// for the pacing while paused or finished. From the end position 100 of 100 frames, one step gives
// 99, the last frame.
void RecordVideo::previousFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (m_currentFrame > 0 && m_isOpen.load() && (state == PlayPaused || state == PlayFinished))
        --m_currentFrame;
}

void RecordVideo::nextFrame()
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    const int state = m_playState.load();
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    // Stepping stops at the last frame, so unlike a seek it cannot reach the end position.
    if (m_currentFrame < m_frameCount - 1 && m_isOpen.load() && (state == PlayPaused || state == PlayFinished))
        ++m_currentFrame;
}

// The pacing counts ticks and not frame numbers, so a seek during playback leaves it alone. A pass
// that is under way sees the changed index and does not advance it.
void RecordVideo::seekToFrame(qint64 index)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || index < 0)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    if (index <= m_frameCount && m_isOpen.load())
        m_currentFrame = index;
}

void RecordVideo::seekToSecond(qint64 seconds)
{
    std::lock_guard<std::mutex> lock(m_operationMutex);
    if (m_playState.load() == PlayStopped || seconds < 0)
        return;
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    // Compared as double, so a huge number of seconds is refused before the conversion to an
    // integer. At 25 frames a second and 250 frames, 10 s gives 250, the end, and 11 s gives 275
    // and is refused. frameRate() would lock m_stateMutex a second time and deadlock here.
    if (!m_isOpen.load() || double(seconds) * frameRateHeld() > double(m_frameCount))
        return;
    m_currentFrame = qint64(double(seconds) * frameRateHeld());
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
    // Keeps the record from being closed or replaced while the library writes its current frame.
    std::lock_guard<std::mutex> lock(m_operationMutex);
    RecordJpgExportInfo info{};
    const VideoSourceSettings::Values values = m_settings.values();
    info.paletteIndex = values.paletteIndex();
    info.manualRange = values.isAutoMapping ? 0 : 1;
    if (!values.isAutoMapping) {
        // The limits are passed in tenths, cut off and not rounded: 35.56 becomes 355. With
        // automatic mapping both stay 0.
        info.rangeUpper = int(values.mappingHigh * 10.0f);
        info.rangeLower = int(values.mappingLow * 10.0f);
    }
    info.emissivity = values.emissivity();
    const FileAnalyserList records(analysers);
    // Stays false when the guarded call throws, so a failure of that kind also reports no picture.
    bool isWritten = false;
    guardLibraryCall("screenshot failed", [&] {
        isWritten = m_library.getRecordCurrFrameJPGData(QFile::encodeName(path).constData(), &info, records.records(),
                                                        records.count()) == FileResultOk;
    });
    return isWritten;
}

// The canvas picture is not used, as the library makes the image from the record itself.
bool RecordVideo::writeScreenshot(const QString& path, const QImage&, const QVector<Analyser_T>& analysers)
{
    return screenshot(path, analysers);
}
