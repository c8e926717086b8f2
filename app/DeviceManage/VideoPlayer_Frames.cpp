// The infrared video player's frames: the library's callbacks and the worker's passes.

#include "DeviceManage/VideoPlayer.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/UnitFormat.h"
#include "DeviceManage/LibraryGuard.h"
#include "DeviceManage/PackedPicture.h"
#include "DeviceManage/RecordedVideoValues.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/InfraredParams.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace videoplayer_frames {

constexpr qint64 kFullProgress = 1000;

// What the scale is told for a picture without a range.
constexpr float kNoRange = std::numeric_limits<float>::quiet_NaN();

bool isReportedTemperature(float value)
{
    return isValueInRange(value, kVideoHighestTenths, kVideoLowestTenths);
}

// The range the library mapped a frame with: its "no value" (-1000.0, for a frame without a valid
// raw value or a file without a calibration) and its answer for a handle it does not hold lie far
// outside the temperatures the sources report.
bool isMappedRange(float low, float high)
{
    return isReportedTemperature(low) && isReportedTemperature(high) && low <= high;
}

// A file's mapping record: an automatic one that carries no range holds 0 at both ends.
bool isRecordedRange(float low, float high)
{
    return isReportedTemperature(low) && isReportedTemperature(high) && low < high;
}

VideoPlayer* playerOf(void* user)
{
    return static_cast<VideoPlayer*>(user);
}

// The current frame's temperatures with the effective emissivity and distance and the frame's own
// humidity and reflected temperature: one parameter set for the whole pass.
class PlayerThermometer final : public FrameThermometer {
public:
    PlayerThermometer(VideoAnalysisLibrary& library, VideoHandle handle, int emissivity, int distance, int humidity,
                      int reflected)
        : m_library(library), m_handle(handle), m_emissivity(float(emissivity) / 100.0f),
          m_distance(float(distance) / 10.0f), m_humidity(humidity), m_reflected(float(reflected) / 10.0f)
    {
    }

    float rawTemperature(qint16 raw) override
    {
        return m_library.getAdvancedTemperatureWithY16Ex(m_handle, raw, m_emissivity, m_distance, m_humidity,
                                                         m_reflected);
    }

    float pixelTemperature(int x, int y) override
    {
        return m_library.getAdvancedPointTemperatureEx(m_handle, x, y, m_emissivity, m_distance, m_humidity,
                                                       m_reflected);
    }

private:
    VideoAnalysisLibrary& m_library;
    VideoHandle m_handle;
    float m_emissivity;
    float m_distance;
    int32_t m_humidity;
    float m_reflected;
};

} // namespace videoplayer_frames

void VideoPlayer::stateCallback(int32_t code, void* user)
{
    videoplayer_frames::playerOf(user)->onState(code);
}

void VideoPlayer::pictureCallback(const uint8_t* rgb, int32_t width, int32_t height, int64_t pts, void* user)
{
    videoplayer_frames::playerOf(user)->onPicture(rgb, width, height, pts);
}

void VideoPlayer::audioCallback(const uint8_t*, int32_t, int64_t, void*)
{
    // Videos play without sound.
}

void VideoPlayer::infraredCallback(const FrameMeasureInfo* info, const int16_t* y16, int32_t count, void* user)
{
    if (info != nullptr)
        videoplayer_frames::playerOf(user)->onInfraredFrame(*info, y16, count);
}

void VideoPlayer::displayCallback(const calorix::ImagePaletteParam* palette, const calorix::ImageMappingParam* mapping,
                                  void* user)
{
    if (palette != nullptr && mapping != nullptr)
        videoplayer_frames::playerOf(user)->onDisplayParams(*palette, *mapping);
}

void VideoPlayer::streamCallback(const VideoStreamInfo* info, void* user)
{
    if (info != nullptr)
        videoplayer_frames::playerOf(user)->onStreamParams(*info);
}

int32_t VideoPlayer::openGivenUpCallback(void* user)
{
    return videoplayer_frames::playerOf(user)->isOpenGivenUp() ? 1 : 0;
}

void VideoPlayer::onState(int code)
{
    // The decoder ended because the file's disk stopped answering: paused at the last frame shown
    // while the page hears of it, which closes the file and says why.
    if ((code == 0 || code == 1) && isReadStalled()) {
        setPlayState(PlayPaused);
        emit sglRecordPlayStalled();
        return;
    }
    if (code == 0 || code == 4) {
        {
            // Until the open knows what the file holds, it judges the end itself.
            std::lock_guard<std::mutex> lock(m_openEndMutex);
            if (m_streamFormat.load() == 0) {
                m_endBeforeOpened = code;
                return;
            }
        }
        // The page closes the file, which is still open, on hearing it.
        if (isUnread()) {
            emit sglRecordUnreadable();
            return;
        }
    }
    // The video's codes: the decoder's state s as s + 1. Those of the sound (10..14) and the
    // infrared stream (5..9) say nothing the player needs.
    switch (code) {
    case 0:
        // The decoder failed: the page handles it as a stop.
        setPlayState(PlayStopped);
        emit sglRecordPlayError();
        break;
    case 1:
        m_progress = videoplayer_frames::kFullProgress;
        setPlayState(PlayStopped);
        break;
    case 2:
        setPlayState(PlayPlaying);
        break;
    case 3:
        setPlayState(PlayPaused);
        break;
    case 4: {
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            if (!m_hasFrameOfPicture && m_samples != nullptr && !m_isPictureWithoutValues) {
                m_isPictureWithoutValues = true;
                m_pass.markChanged(VideoFramePass::InputFrame);
            }
        }
        setPlayState(PlayFinished);
        // Holds the last frame until the user plays again.
        int result = -1;
        guardLibraryCall("pause at the end failed", [&] { result = m_library.pauseInfraredVideo(m_handle.load()); });
        if (result == VideoResultOk) {
            setPlayState(PlayPaused);
            m_progress = videoplayer_frames::kFullProgress;
            emit sglRecordPlayFinish();
        }
        break;
    }
    default:
        break;
    }
}

void VideoPlayer::onPicture(const uint8_t* rgb, int width, int height, int64_t pts)
{
    if (rgb == nullptr || width <= 0 || height <= 0)
        return;
    m_hasShownPicture = true;
    const qint64 duration = m_duration.load();
    m_position = qMax<qint64>(pts, 0);
    // A picture before the duration is known leaves the progress as it is.
    if (duration > 0)
        m_progress = std::clamp<qint64>(qint64(pts) * 1000 / duration, 0, videoplayer_frames::kFullProgress);
    bool isFrameNowComplete = false;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_hasFrameOfPicture = false;
        m_width = width;
        m_height = height;
        isFrameNowComplete = updateFrameComplete();
    }
    // A frame that waited for its size: its pass can run now.
    if (isFrameNowComplete)
        m_worker.wake();
    const VideoSourceSettings::Values settings = m_settings.values();
    const bool isShownAsDecoded = !settings.isPaletteChanged && !settings.isMappingChosen && !settings.useCustomPalette;
    if (isShownAsDecoded && m_playState.load() == PlayPlaying) {
        // Packed rows of three bytes a pixel.
        const QImage picture = packedToRgb32(rgb, width, height, qsizetype(width) * 3, PackedOrder::Rgb);
        if (!picture.isNull())
            emit sglRecordVideoFrame(picture);
    }
    // The position is the picture's, whoever colours its frame: a pass of the worker may colour the
    // frame (paused, for one) before its picture comes and tells where it is.
    emit sglCurrentPlayPosition(qMax<qint64>(pts, 0));
    emit sglCurrentFrameID(int(m_progress.load()));
}

void VideoPlayer::onInfraredFrame(const FrameMeasureInfo& info, const int16_t* y16, int count)
{
    if (y16 == nullptr || count <= 0)
        return;
    m_hasShownInfraredFrame = true;
    emit sglVideoTempRange(info.rangeMaximumTenths, info.rangeMinimumTenths);
    int emissivity = 0;
    int distance = 0;
    // Copied before the lock, which the worker's passes take too.
    auto samples = std::make_shared<const std::vector<int16_t>>(y16, y16 + count);
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_highestTenths = info.rangeMaximumTenths;
        m_lowestTenths = info.rangeMinimumTenths;
        m_frameInfo = info;
        // The user's values stay over the frame's own while they differ.
        m_settings.update([&](VideoSourceSettings::Values& values) {
            values.videoEmissivity = info.emissivityHundredths;
            values.videoDistance = info.distanceTenths;
            emissivity = values.emissivity();
            distance = values.distance();
        });
        m_samples = std::move(samples);
        m_hasFrameOfPicture = true;
        m_isPictureWithoutValues = false;
        updateFrameComplete();
        // With the samples, so a pass takes the frame and its mark together.
        m_pass.markChanged(VideoFramePass::InputFrame);
    }
    emit sglVideoInfraredParam(distance, emissivity, info.humidityPercent, info.reflectedTenths,
                               info.atmosphericTransmittance, info.opticalTransmittance);
}

void VideoPlayer::onDisplayParams(const calorix::ImagePaletteParam& palette, const calorix::ImageMappingParam& mapping)
{
    if (!isInfraredFormat(m_streamFormat.load()))
        return;
    bool isFollowingVideo = false;
    bool isPaletteNew = false;
    bool isMappingNew = false;
    bool isMappingTypeNew = false;
    bool isRangeShown = false;
    int paletteType = 0;
    const float low = float(mapping.minimumTenths) / 10.0f;
    const float high = float(mapping.maximumTenths) / 10.0f;
    const bool isAutomatic = mapping.isManual == 0;
    m_settings.update([&](VideoSourceSettings::Values& values) {
        values.videoPaletteIndex = palette.paletteIndex;
        isFollowingVideo = values.selectedPaletteIndex == -1;
        if (isFollowingVideo) {
            paletteType = values.paletteType;
            // Every frame brings the record again: the page hears of it when it changes.
            isPaletteNew = paletteType != m_toldPaletteType || palette.paletteIndex != m_toldPaletteIndex;
            m_toldPaletteType = paletteType;
            m_toldPaletteIndex = palette.paletteIndex;
        }
        // A mapping the user chose stays, and another palette chosen takes the page from the video.
        // The video's own palette chosen in the list (the page selects it when the video tells it)
        // still follows the video's mapping: the bar must not stay behind while it plays.
        if (!values.isMappingChosen && !values.isPaletteChanged) {
            isMappingNew =
                low != values.mappingLow || high != values.mappingHigh || isAutomatic != values.isAutoMapping;
            values.mappingLow = low;
            values.mappingHigh = high;
            values.isAutoMapping = isAutomatic;
            isMappingTypeNew = int(isAutomatic) != m_toldMappingType;
            m_toldMappingType = int(isAutomatic);
            // The video's range describes the decoded pictures; when the worker colours the frame
            // itself (paused, for one), it tells the range it coloured with.
            isRangeShown = m_playState.load() == PlayPlaying && !values.useCustomPalette;
        }
    });
    // The frame this record comes with calls for a new picture anyway; a pass between the two
    // would colour the frame before with this record.
    if (isPaletteNew || isMappingNew)
        m_pass.markChanged(VideoFramePass::InputDisplay);
    if (isPaletteNew)
        emit sglVideoPaletteInfo(paletteType, palette.paletteIndex);
    if (isRangeShown) {
        const bool isRange = videoplayer_frames::isRecordedRange(low, high);
        emit sglUpdateAutoMapping(isRange ? low : videoplayer_frames::kNoRange,
                                  isRange ? high : videoplayer_frames::kNoRange);
    }
    if (isMappingTypeNew)
        emit sglUpdateMappingType(isAutomatic);
}

void VideoPlayer::onStreamParams(const VideoStreamInfo& info)
{
    const double frameRate = calorix::usableFrameRate(info.frameRate);
    m_duration = info.durationUs;
    m_frameRate = frameRate;
    m_frameInterval = int(1000.0 / frameRate);
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_width = info.width;
        m_height = info.height;
        updateFrameComplete();
    }
    const QString deviceName =
        QString::fromLocal8Bit(info.modelName, int(::strnlen(info.modelName, sizeof info.modelName)));
    const int paletteType = LoadPaletteData::getPaletteType(deviceName);
    m_settings.update([paletteType](VideoSourceSettings::Values& values) { values.paletteType = paletteType; });
    m_pass.markChanged(VideoFramePass::InputDisplay);
    emit sglVideoAttributeParamWithoutRange(deviceName, captureTimeText(info.dateTime),
                                            QStringLiteral("%1*%2").arg(info.width).arg(info.height));
}

void VideoPlayer::workerLoop()
{
    if (!isInfraredFormat(m_streamFormat.load()))
        return;
    calorix::setCurrentThreadName("video player");
    // A frame that does not make a whole frame of the size yet waits for the picture or the
    // stream parameters that give its size (they wake the worker).
    m_worker.runPasses([this] { processIRVideo(); },
                       [this] { return m_pass.hasChanges() && m_isFrameComplete.load(); });
    emit sglResetMeasureBar();
}

void VideoPlayer::processIRVideo()
{
    guardLibraryCall("processIRVideo failed", [this] {
        std::shared_ptr<const std::vector<int16_t>> samples;
        int width = 0;
        int height = 0;
        VideoSourceSettings::Values display;
        int humidity = 0;
        int reflected = 0;
        int changes = 0;
        bool isWithoutValues = false;
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            // A size change in progress: the pass waits for the frame to match.
            if (!m_isFrameComplete.load())
                return;
            changes = m_pass.takeChanges();
            if (changes == 0)
                return;
            samples = m_samples;
            isWithoutValues = m_isPictureWithoutValues;
            width = m_width;
            height = m_height;
            // With the frame, whose own emissivity and distance the settings hold.
            display = m_settings.values();
            humidity = m_frameInfo.humidityPercent;
            reflected = m_frameInfo.reflectedTenths;
        }
        videoplayer_frames::PlayerThermometer thermometer(m_library, m_handle.load(), display.emissivity(),
                                                          display.distance(), humidity, reflected);
        if (isWithoutValues) {
            // The decoded picture stays; the frame before is neither coloured nor measured in its place.
            emitFrameMeasurement(this, m_pass.measure(nullptr, 0, width, height, changes, thermometer));
            return;
        }
        const int state = m_playState.load();
        // While the video plays with its own palette and mapping its decoded pictures are shown.
        const bool isRendered = display.isPaletteChanged || state == PlayStopped || state == PlayPaused ||
                                display.isMappingChosen || display.useCustomPalette;
        // The library colours with the parameters it last measured with. The pass's own (the
        // emissivity and distance the panel shows) go in first, so that the picture and the range it
        // tells follow the temperatures the readouts give. A range the user set picks its colours by
        // temperature: another emissivity or distance colours the frame again.
        const std::pair<int, int> measure{display.emissivity(), display.distance()};
        const bool isManualRangeMoved = !display.isAutoMapping && measure != m_colouredMeasure;
        if (isRendered && (VideoFramePass::needsPicture(changes) || isManualRangeMoved)) {
            thermometer.rawTemperature(qint16((*samples)[0]));
            m_colouredMeasure = measure;
            renderFrame(*samples, width, height, display);
        }

        const FrameMeasurement result = m_pass.measure(reinterpret_cast<const quint16*>(samples->data()),
                                                       qint64(samples->size()), width, height, changes, thermometer);
        emitFrameMeasurement(this, result);
    });
}

void VideoPlayer::renderFrame(const std::vector<int16_t>& samples, int width, int height,
                              const VideoSourceSettings::Values& display)
{
    std::vector<uint8_t> gray(samples.size(), 0);
    float high = display.mappingHigh;
    float low = display.mappingLow;
    const int mode = display.isAutoMapping ? 0 : 1;
    if (m_library.getFrameGrayData(m_handle.load(), samples.data(), gray.data(), &high, &low, mode) != VideoResultOk)
        return;
    if (display.isAutoMapping) {
        const bool isRange = videoplayer_frames::isMappedRange(low, high);
        emit sglUpdateAutoMapping(isRange ? low : videoplayer_frames::kNoRange,
                                  isRange ? high : videoplayer_frames::kNoRange);
    }
    const QImage picture = VideoFramePass::colourFrame(gray.data(), width, height, display.palette());
    if (picture.isNull())
        return;
    emit sglRecordVideoFrame(picture);
}
