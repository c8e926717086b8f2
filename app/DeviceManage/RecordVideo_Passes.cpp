// The record player's passes on its thread: loading, rendering and measuring a record frame.

#include "DeviceManage/RecordVideo.h"

#include "DeviceManage/LibraryGuard.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace recordvideo_passes {

// A record frame is shown up to one wake-up early rather than one late.
constexpr qint64 kRecordAllowanceMs = 10;
// The library takes the frame's own humidity and reflected temperature for these.
constexpr int kFrameHumidity = -1;
constexpr float kFrameReflected = -1000.0f;

// The current record frame's temperatures with the source's emissivity and distance.
class RecordThermometer final : public FrameThermometer {
public:
    RecordThermometer(RecordPlaybackLibrary& library, int emissivity, int distance)
        : m_library(library), m_emissivity(float(emissivity) / 100.0f), m_distance(float(distance) / 10.0f)
    {
    }

    float rawTemperature(qint16 raw) override
    {
        return m_library.getAdvancedRecordCurrFrameTemperatureWithY16(raw, m_emissivity, m_distance, kFrameHumidity,
                                                                      kFrameReflected);
    }

    float pixelTemperature(int x, int y) override
    {
        return m_library.getAdvancedRecordCurrFramePointTemperature(x, y, m_emissivity, m_distance, kFrameHumidity,
                                                                    kFrameReflected);
    }

private:
    RecordPlaybackLibrary& m_library;
    float m_emissivity;
    float m_distance;
};

} // namespace recordvideo_passes

void RecordVideo::onProcessIROVVideo()
{
    if (!m_isOpen.load())
        return;
    calorix::setCurrentThreadName("record player");
    m_recordThread.runPasses([this] { processIROVVideo(); });
    emit sglResetMeasureBar();
}

void RecordVideo::processIROVVideo()
{
    if (!m_isOpen.load())
        return;
    bool isStopped = false;
    bool isFinished = false;
    qint64 frame = 0;
    RecordView view;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        const int state = m_playState.load();
        if (state == PlayPlaying && !isFrameDue(recordvideo_passes::kRecordAllowanceMs))
            return;
        if (state == PlayStopped) {
            m_pacingStart = -1;
            isStopped = true;
        } else if (m_currentFrame < m_frameCount) {
            frame = m_currentFrame;
        } else {
            // The last frame stays loaded.
            m_playState = PlayFinished;
            isFinished = true;
        }
        view.width = m_width;
        view.height = m_height;
    }
    view.settings = m_settings.values();
    if (isStopped) {
        emit sglRecordPlayStoped();
        return;
    }
    if (isFinished)
        emit sglRecordPlayFinish();

    bool isUnreadable = false;
    guardLibraryCall("processIROVVideo failed", [&] {
        if (!isFinished && frame != m_loadedFrame) {
            // After one read of the record gave up (its disk stopped answering) every later load
            // fails at once: playing on would only run the time over a frozen picture.
            if (m_library.setRecordIndex(int(frame)) == RecordUnreadable && !m_isClosing.load()) {
                isUnreadable = true;
                return;
            }
            m_loadedFrame = frame;
            m_pass.markChanged(VideoFramePass::InputFrame);
        }
        const int changes = m_pass.takeChanges();
        if (VideoFramePass::needsPicture(changes))
            renderIROVFrame(view, isFinished ? std::max<qint64>(m_loadedFrame, 0) : frame);
        measureIROVFrame(view, changes);
    });
    if (isUnreadable) {
        pauseAtStall();
        return;
    }

    std::lock_guard<std::mutex> lock(m_stateMutex);
    // A seek during the pass has chosen the next frame already.
    if (!isFinished && m_playState.load() == PlayPlaying && m_currentFrame == frame && m_currentFrame < m_frameCount)
        ++m_currentFrame;
}

void RecordVideo::renderIROVFrame(const RecordView& view, qint64 frame)
{
    const qint64 pixelCount = qint64(view.width) * view.height;
    if (view.width <= 0 || view.height <= 0 || pixelCount > std::numeric_limits<int>::max())
        return;
    std::vector<uchar> gray(size_t(pixelCount), 0);
    const VideoSourceSettings::Values& settings = view.settings;
    float high = settings.mappingHigh;
    float low = settings.mappingLow;
    const bool isMapped = m_library.getRecordCurrFrameY8Data(gray.data(), int(pixelCount), &high, &low,
                                                             settings.isAutoMapping ? 1 : 0) > 0;
    // A frame the library cannot map has no values: its range is none, not what the call left behind.
    if (!isMapped)
        emit sglFrameWithoutValues();
    else if (settings.isAutoMapping)
        emit sglUpdateAutoMapping(low, high);
    const QImage picture = VideoFramePass::colourFrame(gray.data(), view.width, view.height, settings.palette());
    if (picture.isNull())
        return;
    emit sglRecordVideoFrame(picture);
    emit sglCurrentFrameID(int(frame));
}

void RecordVideo::measureIROVFrame(const RecordView& view, int changes)
{
    if (VideoFramePass::measureParts(changes) == 0)
        return;
    int count = 0;
    const int16_t* samples = m_library.getRecordCurrFrameY16Data(&count);
    recordvideo_passes::RecordThermometer thermometer(m_library, view.settings.emissivity(), view.settings.distance());
    // The library's samples stay valid until the next frame is loaded, on this thread.
    const FrameMeasurement result =
        m_pass.measure(reinterpret_cast<const quint16*>(samples), count, view.width, view.height, changes, thermometer);
    emitFrameMeasurement(this, result);
}
